/*
 * Steps particle emitters through time by hand and checks how many particles live, where they are
 * and how they look. A test takes a silent emitter from Make, sets its fields, then starts it with
 * Play or adds particles with Emit. Run calls Simulate directly, so the clock is the test's own;
 * only the switching test lets host frames drive it. The last test goes one stage further and
 * turns the live particles into camera-facing quads.
 */
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleQuads.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class Particles : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The same seed before each test makes random draws, such as lifetimes taken from a range,
    // repeat from run to run.
    Random::InitState(7);
    LoadScene([](Scene&) {});
  }
  // An emitter that does nothing until told: no rate, long lives, not playing.
  ParticleEmitter* Make(const char* name = "fx") {
    auto* e = NewGameObject(name)->AddComponent<ParticleEmitter>();
    e->playOnEnable = false;
    e->rateOverTime = 0;
    e->startLifetime = 100;
    e->Stop(true);  // it started playing when it was added
    return e;
  }
  static void Run(ParticleEmitter* e, float seconds, float step = 1.0f / 60) {
    // The small slack keeps rounding in the summed t from adding a step: one second at 1/60 is 60
    // steps, not 61. Steps are never shortened, so a coarse step can run past the time asked for.
    for (float t = 0; t < seconds - 1e-4f; t += step) e->Simulate(step);
  }
};

TEST_F(Particles, BurstsFireOncePerCycleAtTheirMoments) {
  ParticleEmitter* e = Make();
  e->duration = 1;
  // The second burst fires 5 particles at 0.5, 0.6 and 0.7 s. The counts below are read at 0.45,
  // 0.55, 0.85 and 1.05 s: 30, then 35, then 45, then 75 once the next cycle has repeated the
  // first burst.
  e->bursts = {{.time = 0, .count = 30}, {.time = 0.5f, .count = 5, .cycles = 3, .interval = 0.1f}};
  e->Play();
  EXPECT_EQ(e->particleCount(), 30);  // the time-0 burst goes out on Play
  Run(e, 0.45f);
  EXPECT_EQ(e->particleCount(), 30);
  Run(e, 0.1f);
  EXPECT_EQ(e->particleCount(), 35);
  Run(e, 0.3f);
  EXPECT_EQ(e->particleCount(), 45);
  Run(e, 0.2f);  // into the second cycle
  EXPECT_EQ(e->particleCount(), 75);
  e->Play();  // already playing: no extra burst
  EXPECT_EQ(e->particleCount(), 75);

  e->Emit(4);
  EXPECT_EQ(e->particleCount(), 79);
  e->maxParticles = 80;
  // Only one of the ten fits under the cap of 80; the rest are dropped and no living particle
  // gives way.
  e->Emit(10);
  EXPECT_EQ(e->particleCount(), 80);
}

TEST_F(Particles, RatesEmitSteadilyAndStopEndsEmissionOnly) {
  ParticleEmitter* e = Make();
  e->rateOverTime = 10;
  // Long enough that the first particles, born near 0.1 s, still live at 1.4 s, and short enough
  // that the last, born near 1 s, are gone by 2.6 s.
  e->startLifetime = 1.5f;
  e->Play();
  Run(e, 1);
  EXPECT_EQ(e->particleCount(), 10);
  e->Stop();
  EXPECT_FALSE(e->isEmitting());
  Run(e, 0.4f);
  EXPECT_EQ(e->particleCount(), 10);  // nothing new, nothing lost yet
  EXPECT_TRUE(e->isAlive());
  Run(e, 1.2f);
  EXPECT_EQ(e->particleCount(), 0);  // all lived out
  EXPECT_FALSE(e->isAlive());

  e->Play();
  Run(e, 0.5f);
  EXPECT_EQ(e->particleCount(), 5);
  e->Stop(true);
  EXPECT_EQ(e->particleCount(), 0);

  // Distance-bound emission for trails: 4 per unit moved.
  e->rateOverTime = 0;
  e->rateOverDistance = 4;
  e->Play();
  // One step at rest comes before the first move. The ten moves of 0.25 then add up to 2.5 units,
  // which at 4 per unit gives 10 particles. All steps together last 1.1 s, so none reaches its
  // lifetime of 1.5 s.
  e->Simulate(0.1f);
  for (int i = 1; i <= 10; ++i) {
    e->transform()->SetPosition({0.25f * static_cast<float>(i), 0, 0});
    e->Simulate(0.1f);
  }
  EXPECT_EQ(e->particleCount(), 10);
}

TEST_F(Particles, ParticlesExpireAtTheirOwnLifetime) {
  ParticleEmitter* e = Make();
  e->startLifetime = {0.2f, 0.6f};
  e->Emit(50);
  std::vector<float> lives;
  // Lifetimes are noted before any step, because expired particles leave the list and could not be
  // asked later.
  for (const Particle& p : e->particles()) lives.push_back(p.lifetime);
  float step = 0.01f;
  for (float t = step; t < 0.7f; t += step) {
    e->Simulate(step);
    int expected = 0;
    // The margin counts a particle as gone when its lifetime equals the elapsed time up to
    // rounding. The loop runs past 0.6 s, the longest lifetime possible.
    for (float l : lives) expected += l > t + 1e-5f;
    ASSERT_EQ(e->particleCount(), expected) << "at " << t;
  }
  EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(Particles, NonLoopingEmitterStopsAfterOneCycle) {
  ParticleEmitter* e = Make();
  e->looping = false;
  e->duration = 0.5f;
  e->rateOverTime = 20;
  e->bursts = {{.time = 0, .count = 3}};
  e->Play();
  // The second step goes from 0.3 to 0.6 s but emits only up to 0.5 s: 20 per second for half a
  // second is 10, plus the burst of 3 makes 13.
  Run(e, 2, 0.3f);  // coarse steps: the one that crosses the end emits only up to it
  EXPECT_FALSE(e->isEmitting());
  EXPECT_EQ(e->particleCount(), 13);
}

TEST_F(Particles, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleEmitter* e = Make();
  e->startLifetime = 2;
  e->startSize = 0.5f;
  e->startColor = e->startColorB = Color(1, 0.5f, 1, 1);
  e->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {0.5f, Color(1, 1, 0, 1)}, {1, Color(1, 1, 0, 0)}};
  // Curves run over the share of life used and multiply the start values. At age 0.5 of 2 that
  // share is 0.25: blue is halfway from 1 to 0, and size is 0.5 times 1.5, or 0.75.
  e->sizeOverLifetime = {{0, 1}, {1, 3}};
  e->Emit(1);
  const Particle& p = e->particles()[0];
  struct Case {
    float age;
    Color color;
    float size;
  };
  for (Case c :
       {Case{0, {1, 0.5f, 1, 1}, 0.5f}, Case{0.5f, {1, 0.5f, 0.5f, 1}, 0.75f}, Case{1.5f, {1, 0.5f, 0, 0.5f}, 1.25f}}) {
    // Ageing a copy leaves the emitter's own particle as it was for the next case.
    Particle q = p;
    q.age = c.age;
    Color got = e->ColorOf(q);
    EXPECT_NEAR(got.b, c.color.b, 1e-5f) << c.age;
    EXPECT_NEAR(got.a, c.color.a, 1e-5f) << c.age;
    EXPECT_NEAR(got.g, c.color.g, 1e-5f) << c.age;
    EXPECT_NEAR(e->SizeOf(q), c.size, 1e-5f) << c.age;
  }
}

TEST_F(Particles, WorldParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
  for (auto space : {ParticleEmitter::Space::World, ParticleEmitter::Space::Local}) {
    ParticleEmitter* e = Make();
    e->simulationSpace = space;
    e->startSpeed = 0;
    e->radius = 0;
    e->gravity = {0, -10, 0};
    e->transform()->SetPosition({1, 2, 3});
    e->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    e->Emit(1);
    // The move comes after the emission, so it tells the spaces apart: a world particle keeps x =
    // 1, a local one is carried to x = 5.
    e->transform()->SetPosition({5, 2, 3});
    // Millisecond steps keep the error of stepwise falling near 0.005, inside the 0.02 allowed;
    // steps of 1/60 would miss by about 0.08.
    Run(e, 1, 0.001f);
    Vector3 p = e->particles()[0].position;
    // Local particles store positions relative to the emitter, so they are brought into the world
    // before comparing.
    if (space == ParticleEmitter::Space::Local) p = e->transform()->TransformPoint(p);
    float fall = 5.0f;  // half g t², within the step's error
    Vector3 expected = space == ParticleEmitter::Space::World ? Vector3{1, 2 - fall, 3} : Vector3{5, 2 - fall, 3};
    EXPECT_NEAR(p.x, expected.x, 0.02f);
    EXPECT_NEAR(p.y, expected.y, 0.02f);  // gravity pulls down in the world also for a turned local emitter
    EXPECT_NEAR(p.z, expected.z, 0.02f);
  }
}

TEST_F(Particles, SwitchingTheObjectOffClearsAndOnReplays) {
  ParticleEmitter* e = Make("WinParticleEffect");
  e->playOnEnable = true;
  e->bursts = {{.time = 0, .count = 12}};
  // The emitter was already enabled when its fields were set, so it has to go off and on for
  // playOnEnable to act.
  e->gameObject()->SetActive(false);
  e->gameObject()->SetActive(true);
  EXPECT_EQ(e->particleCount(), 12);
  host.RunFrames(3);  // frames drive the simulation
  EXPECT_GT(e->particles()[0].age, 0.04f);
  e->gameObject()->SetActive(false);
  EXPECT_EQ(e->particleCount(), 0);
  e->gameObject()->SetActive(true);
  EXPECT_EQ(e->particleCount(), 12);
}

TEST_F(Particles, QuadsFaceTheCameraFarthestFirst) {
  ParticleEmitter* e = Make();
  e->startSpeed = 0;
  e->radius = 0;
  e->startSize = 2;
  e->transform()->localScale = {0.5f, 0.5f, 0.5f};  // halves positions and sizes alike
  e->Emit(2);
  auto& ps = const_cast<std::vector<Particle>&>(e->particles());
  // The near particle is stored first, so the far one can lead the output only if the quads are
  // sorted. Halved by the scale, they lie at z 1 and 5, which is 11 and 15 from the camera.
  ps[0].position = {0, 0, 2};
  ps[1].position = {0, 0, 10};
  Quaternion cam = Quaternion::Euler(0, 0, 90);  // camera rolled: its right is world up
  ParticleQuads q;
  AppendParticleQuads(*e, {0, 0, -10}, cam, q);
  ASSERT_EQ(q.vertices.size(), 8u);
  ASSERT_EQ(q.indices.size(), 12u);
  // The far particle (world z 5) comes first.
  Vector3 c0 = (q.vertices[0].position + q.vertices[2].position) * 0.5f;
  EXPECT_NEAR(c0.z, 5, 1e-5f);
  Vector3 across = q.vertices[1].position - q.vertices[0].position;
  EXPECT_NEAR(across.y, 1, 1e-5f);  // along the camera's right, one unit wide
  EXPECT_NEAR(across.x, 0, 1e-5f);
  EXPECT_EQ(q.vertices[2].uv, Vector2(1, 1));
  // Each quad has four vertices and six indices, so the second quad's indices start at vertex 4.
  EXPECT_EQ(q.indices[6], 4u);
}

}  // namespace
}  // namespace gx::test
