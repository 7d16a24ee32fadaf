// One frame of a busy effect: simulating 1000 live particles and building their quads.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleQuads.h"

namespace gx {
namespace {

// The emitter belongs to the loaded scene, so the pointer holds until the caller unloads it.
ParticleEmitter* BusyEmitter() {
  SceneManager::Register("bench", [](Scene&) {});
  SceneManager::LoadScene("bench");
  auto* e = NewGameObject("fx")->AddComponent<ParticleEmitter>();
  e->maxParticles = 1000;
  e->rateOverTime = 1000;
  e->startLifetime = 1;
  e->gravity = {0, -9.81f, 0};
  e->colorOverLifetime = {{0, Color::white()}, {1, Color::clear()}};
  e->sizeOverLifetime = {{0, 1}, {1, 0}};
  // 120 steps of 1/60 s make two seconds, twice the lifetime, so births at 1000 a second balance
  // deaths around the cap of 1000 before timing starts.
  for (int i = 0; i < 120; ++i) e->Simulate(1.0f / 60);
  return e;
}

void BM_SimulateThousandParticles(benchmark::State& state) {
  ParticleEmitter* e = BusyEmitter();
  for (auto _ : state) e->Simulate(1.0f / 60);
  state.counters["particles"] = e->particleCount();
  SceneManager::UnloadAll();
}
BENCHMARK(BM_SimulateThousandParticles);

// The emitter isn't stepped inside the loop, so each iteration builds quads from the same
// particles.
void BM_QuadsForThousandParticles(benchmark::State& state) {
  ParticleEmitter* e = BusyEmitter();
  // Kept outside the loop and cleared on each pass, so one iteration's quads don't pile onto the
  // next.
  ParticleQuads q;
  for (auto _ : state) {
    q.Clear();
    AppendParticleQuads(*e, {0, 0, -10}, Quaternion::identity(), q);
    benchmark::DoNotOptimize(q.vertices.data());
  }
  SceneManager::UnloadAll();
}
BENCHMARK(BM_QuadsForThousandParticles);

}  // namespace
}  // namespace gx
