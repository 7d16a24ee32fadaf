// Coins and gems on the slime, every frame: with 25 coins and 25 gems resting on a dented sheet,
// the probes the finger pass presses with, the riders following the surface, the glow of each and
// a tap's ray cast from a moving finger. The target is under 30 us a frame natively. With band:1
// every piece is held in the pressing band (half sunk, as while rising or sinking) and the frame
// also steps the sheet, which each of them presses like a finger; band:0 steps it with them at rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/sim/SheetScenarios.h"
#include "bench/sim/SlimeBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/physics/Physics.h"
#include "engine/platform/headless/HeadlessHost.h"
#include "game/economy/CollectableObj.h"
#include "game/economy/EconomyBuilder.h"
#include "game/sim/SlimePhysics.h"
#include "game/sim/SlimeSceneHooks.h"

namespace gx {
namespace {

constexpr int kEach = 25;

void CollectablesFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Random::InitState(42);
  referenceFPS = 30.0f;
  SceneManager::UnloadAll();
  Engine::ClearHooks();
  Time::Reset();
  Screen::Set(540, 960);
  HeadlessHost host;
  SlimePhysics* slime = nullptr;
  SceneManager::Register("collectables", [&](Scene& scene) {
    slime = bench::AddBenchSlime(scene);
    GameObject* go = slime->gameObject();
    EconomyBuilder::BuildCollectables(scene, go);
  });
  SceneManager::LoadScene("collectables");
  host.Frame();
  slime->sheet->ApplyFixedPhysicsValues();
  slime->Init();
  bench::Dent(*slime->sheet);
  SlimeEconomy& economy = *slime->gameObject()->GetComponent<SlimeEconomy>();
  for (int k = 0; k < kEach; ++k) {
    economy.SpawnCollectable(0, true);
    economy.SpawnCollectable(1, true);
  }
  host.RunSeconds(3);  // risen and resting
  std::vector<CollectableObj*> glowing;
  for (auto* list : {&economy.coinsOnSlime, &economy.gemsOnSlime})
    for (const Ref<GameObject>& g : *list) glowing.push_back(g->GetComponent<CollectableObj>());
  if (glowing.size() != 2 * kEach) state.SkipWithError("not every collectable was made");
  std::vector<CollectableProbe> gems, coins;
  gems.reserve(kEach);
  coins.reserve(kEach);
  const Camera& cam = *Camera::main();
  const bool band = state.range(0) != 0;
  SlimeSceneHooks hooks(*slime);  // screen points onto the slime, as the game maps them
  hooks.BeginFrame();
  SlimeSounds sounds;
  FrameInput in;
  float a = 0;
  for (auto _ : state) {
    gems.clear();
    coins.clear();
    economy.CollectableProbes(gems, coins);
    if (band)
      for (auto* list : {&gems, &coins})
        for (CollectableProbe& p : *list) p.childLocalZ = 0.4f;
    in.frame = Time::frameCount() + static_cast<int>(a * 20);
    in.gemsOnSlime = gems;
    in.coinsOnSlime = coins;
    benchmark::DoNotOptimize(slime->sheet->Step(in, hooks, sounds));
    slime->UpdateChildren();
    for (CollectableObj* c : glowing) c->LateUpdate();
    a += 0.05f;
    RaycastHit hit;
    benchmark::DoNotOptimize(Physics::Raycast(cam, {270 + 80 * std::cos(a), 480 + 80 * std::sin(a)}, hit));
    benchmark::ClobberMemory();
  }
  state.counters["collectables"] = static_cast<double>(glowing.size());
  SceneManager::UnloadAll();
}
BENCHMARK(CollectablesFrame)->ArgName("band")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
