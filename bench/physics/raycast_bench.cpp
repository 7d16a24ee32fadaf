// Ray casts as the game makes them: a finger's ray onto the slime sheet's mesh (every frame while
// painting) among a handful of collectables' spheres, and the sensor step of the wheel.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sensors.h"
#include "engine/physics/SphereCollider.h"

namespace gx {
namespace {

// The sheet's default grid: 40 × 38 vertices, two triangles per cell.
void BuildSheet(MeshCollider* m) {
  // 1,520 vertices make 39 × 37 = 1,443 cells, hence 2,886 triangles.
  const int nx = 40, ny = 38;
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> tri;
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < nx; ++x) {
      // Dividing by nx - 1 puts the last column exactly on the edge: x = 39 gives 4 - 2 = 2. Depth
      // cycles through 0, 0.1 and 0.2, so the sheet is not flat.
      v.push_back({float(x) / float(nx - 1) * 4 - 2, float(y) / float(ny - 1) * 4 - 2, 0.1f * float((x + y) % 3)});
      uv.push_back({float(x) / float(nx - 1), float(y) / float(ny - 1)});
    }
  // Both loops stop one short because a cell also reads the next column and row.
  for (int y = 0; y + 1 < ny; ++y)
    for (int x = 0; x + 1 < nx; ++x) {
      int i = x + y * nx;
      // The first cell gives (0, 40, 1) and (1, 40, 41): both triangles share the diagonal and
      // wind the same way.
      tri.insert(tri.end(), {i, i + nx, i + 1, i + 1, i + nx, i + nx + 1});
    }
  m->SetMesh(v, tri, uv);
}

// The ray travels at y = 0.3, below the coins' span of 0.85 to 1.15, so the spheres are present in
// the scene but the sheet is what it meets.
void BM_RaycastSheetAndCollectables(benchmark::State& state) {
  SceneManager::Register("bench", [](Scene& s) {
    BuildSheet(s.CreateGameObject("slime")->AddComponent<MeshCollider>());
    for (int i = 0; i < 8; ++i) {
      GameObject* c = s.CreateGameObject("Coin");
      c->transform()->localPosition = {-1.5f + static_cast<float>(i) * 0.4f, 1, -0.3f};
      c->AddComponent<SphereCollider>()->radius = 0.15f;
    }
  });
  SceneManager::LoadScene("bench");
  float x = -1.9f;
  for (auto _ : state) {
    RaycastHit hit;
    // The step may pass 1.9 by at most 0.013 before wrapping, so the ray stays inside the sheet's
    // edge at 2. One sweep takes about 293 casts.
    x = x > 1.9f ? -1.9f : x + 0.013f;
    benchmark::DoNotOptimize(Physics::Raycast(Ray({x, 0.3f, -5}, {0, 0, 1}), hit));
    benchmark::DoNotOptimize(hit.textureCoord);
  }
  SceneManager::UnloadAll();
}
BENCHMARK(BM_RaycastSheetAndCollectables);

void BM_SensorStepWheel(benchmark::State& state) {
  SceneManager::Register("bench", [](Scene& s) {
    GameObject* disc = s.CreateGameObject("disc");
    for (int i = 0; i < 12; ++i) {
      GameObject* seg = s.CreateGameObject("seg", disc->transform());
      float a = static_cast<float>(i * 30) * Mathf::Deg2Rad;
      // Segment 0 sits at the top (0, 2) and segment 3 at the right (2, 0).
      seg->transform()->localPosition = {std::sin(a) * 2, std::cos(a) * 2, 0};
      seg->AddComponent<BoxCollider>()->isSensor = true;
    }
    s.CreateGameObject("pointer")->AddComponent<BoxCollider>()->isSensor = true;
    s.CreateGameObject("tick")->AddComponent<BoxCollider>()->isSensor = true;
  });
  SceneManager::LoadScene("bench");
  // This relies on the disc being the first root created; the segments are its children, so
  // turning it carries all twelve.
  Transform* disc = SceneManager::ActiveScene()->roots()[0];
  for (auto _ : state) {
    // Segments are 30 degrees apart, so three steps bring one to its neighbour's place and 36 make
    // a full turn.
    disc->Rotate({0, 0, 10});
    Sensors::Step();
  }
  SceneManager::UnloadAll();
  Sensors::Reset();
}
BENCHMARK(BM_SensorStepWheel);

}  // namespace
}  // namespace gx
