// A frame of the decoration stage on a phone: the whole frame loop with 200 pieces riding the sheet,
// the stage's own sheet tuning, and a finger stirring in circles. Target: at most 0.3 ms natively.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/sim/SlimeBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessHost.h"
#include "game/sim/SlimePhysics.h"

namespace gx {
namespace {

// Each run builds a scene holding one slime, dresses it with pieces, sets the stage's tuning and
// then times whole host frames. The order matters: the scene has to be loaded before the slime
// pointer is usable, and the piece mesh, materials and count are in place before Init makes the
// children. Every measured frame queues one finger move first, so its host frame has fresh input
// to work on.
constexpr int kPieces = 200;

void DecorationStageFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Warning);
  // Google Benchmark may call this function several times while it settles the iteration count, so
  // each call starts from the same seed, with no scene loaded and the input reset.
  Random::InitState(42);
  SceneManager::UnloadAll();
  Input::Reset();
  Input::Install();
  HeadlessHost host;
  SlimePhysics* slime = nullptr;
  SceneManager::Register("decoration-stage", [&](Scene& scene) { slime = bench::AddBenchSlime(scene); });
  SceneManager::LoadScene("decoration-stage");
  host.Frame();
  auto star = std::make_shared<Mesh>();
  star->name = "Star";
  slime->DecorationObjs = star;
  slime->DecorationMaterials =
      std::vector<std::shared_ptr<Material>>{std::make_shared<Material>(Shader::Find("Gloopix/Slime")),
                                             std::make_shared<Material>(Shader::Find("Gloopix/Slime"))};
  slime->DecorationCount = kPieces;
  slime->sheet->ApplyFixedPhysicsValues();
  slime->Init();
  if (slime->children.size() != static_cast<size_t>(kPieces)) bench::Fail(state, "not every piece was made");
  // What the stage sets while the pieces drip in.
  SlimeSheet& k = *slime->sheet;
  // Written after ApplyFixedPhysicsValues and Init, so neither call can overwrite these values.
  k.RelativeMovementFactor = 0.01f;
  k.TouchPressStrength = 0;
  // A floor, not a fixed value: 0.2 would become 0.38, while 0.5 would stay.
  k.SpeedOfPhysics = std::max(k.SpeedOfPhysics, 0.38f);
  k.FixParticleAtTouchPoint = false;

  // The finger lands where the circle starts: at angle 0 the first move is also (270 + 150, 480),
  // so there is no opening jump.
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 420, .y = 480});
  host.Frame();
  int frame = 0;
  for (auto _ : state) {
    // A quarter radian a frame is about 37 pixels along the circle, and a full turn takes about 25
    // frames.
    const float a = 0.25f * static_cast<float>(frame++);
    Input::PushEvent({.type = InputEvent::Type::FingerMove,
                      .finger = 1,
                      .x = 270 + 150 * std::cos(a),
                      .y = 480 + 150 * std::sin(a)});
    host.Frame();
    benchmark::ClobberMemory();
  }
  state.counters["pieces"] = static_cast<double>(slime->children.size());
  Input::PushEvent({.type = InputEvent::Type::FingerUp, .finger = 1, .x = 270, .y = 480});
  host.Frame();
  SceneManager::UnloadAll();
  Input::Reset();
}
BENCHMARK(DecorationStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
