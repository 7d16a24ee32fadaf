// Riders on the slime, every frame on a phone: UpdateChildren with the default 1000 decoration
// pieces on a dented sheet, tilting off and on, against the spot math alone on plain buffers.
// heap_allocs counts allocations per call; it must stay zero.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/sim/CountingAllocator.h"
#include "bench/sim/SheetScenarios.h"
#include "bench/sim/SlimeBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "game/sim/SlimePhysics.h"

namespace gx {
namespace {

constexpr int kPieces = 1000;

// A scene with a main camera over the bowl and the slime, decorated with `pieces` pieces.
SlimePhysics& DecoratedSlime(int pieces, bool tilt) {
  Log::SetConsoleLevel(LogLevel::Warning);
  Random::InitState(42);
  referenceFPS = 30.0f;
  SceneManager::UnloadAll();
  Screen::Set(540, 960);
  SlimePhysics* slime = nullptr;
  SceneManager::Register("riders", [&](Scene& scene) { slime = bench::AddBenchSlime(scene); });
  SceneManager::LoadScene("riders");
  auto bead = std::make_shared<Mesh>();
  bead->name = "Bead";
  slime->DecorationObjs = bead;
  slime->DecorationMaterials =
      std::vector<std::shared_ptr<Material>>{std::make_shared<Material>(Shader::Find("Gloopix/Slime")),
                                             std::make_shared<Material>(Shader::Find("Gloopix/Slime"))};
  slime->DecorationCount = pieces;
  slime->Allow3DRotationOfDecoration = tilt;
  slime->sheet->ApplyFixedPhysicsValues();
  slime->Init();
  bench::Dent(*slime->sheet);
  return *slime;
}

void UpdateChildren(benchmark::State& state) {
  SlimePhysics& slime = DecoratedSlime(kPieces, state.range(0) != 0);
  if (slime.children.size() != static_cast<size_t>(kPieces)) bench::Fail(state, "not every piece was made");
  const long before = bench::HeapAllocations();
  for (auto _ : state) {
    slime.UpdateChildren();
    benchmark::ClobberMemory();
  }
  const long allocs = bench::HeapAllocations() - before;
  state.counters["heap_allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["per_piece"] = bench::TimePerItem(static_cast<double>(kPieces), state);
  if (allocs != 0) bench::Fail(state, "following the surface allocated");
  SceneManager::UnloadAll();
}
BENCHMARK(UpdateChildren)->ArgName("tilt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same spots and positions without scene objects: what the math itself costs.
void SpotMath(benchmark::State& state) {
  SlimeSheet sheet;
  bench::Prepare(sheet, 40, 38);
  bench::Dent(sheet);
  std::vector<RidingSpot> spots;
  for (int k = 0; k < kPieces; ++k)
    spots.push_back(RidingSpot::Draw(sheet.vindex(Random::Range(1, 37), Random::Range(1, 37)), sheet.LimitX, true));
  std::vector<Vector3> positions(spots.size());
  std::vector<Quaternion> rotations(spots.size()), spins;
  for (const RidingSpot& spot : spots) spins.push_back(spot.SpinRotation());
  const bool tilt = state.range(0) != 0;
  for (auto _ : state) {
    for (size_t k = 0; k < spots.size(); ++k) {
      positions[k] = spots[k].Position(*sheet.newPos);
      if (tilt) rotations[k] = spots[k].TiltRotation(*sheet.newPos, spins[k]);
    }
    benchmark::ClobberMemory();
  }
  state.counters["per_piece"] = bench::TimePerItem(static_cast<double>(kPieces), state);
}
BENCHMARK(SpotMath)->ArgName("tilt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
