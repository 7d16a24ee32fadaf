// A particle emitter: emits by rate, by distance moved and in bursts, moves its particles under a
// start speed and gravity, and gives each a colour and size that change over its life. It only
// simulates; drawing is the renderer's business (ParticleQuads.h builds the camera-facing quads).
//
// Play() starts emitting (from the start of a cycle); Stop() ends emitting and lets the particles
// that are out live out their lives; Emit(n) puts n particles out at once. Switching the object off
// clears its particles; switching it on again plays afresh when playOnEnable is set.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/LifeCurves.h"

namespace gx {

struct Particle {
  Vector3 position;  // in the emitter's space (local) or the world's (see simulationSpace)
  Vector3 velocity;  // same space, units per second
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor = Color::white();
  float rotation = 0;  // degrees about the view axis, fixed at birth

  float normalizedAge() const { return lifetime > 0 ? Mathf::Clamp01(age / lifetime) : 1.0f; }
};

// `count` particles at `time` seconds into each cycle; with cycles > 1, repeated every `interval`.
struct Burst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
 public:
  enum class Space { Local, World };
  enum class Shape {
    Cone,    // out of a disc of `radius` round local +z, spreading up to `angle` degrees
    Sphere,  // from inside a ball of `radius`, outwards in every direction
  };

  // Emission
  bool playOnEnable = true;
  bool looping = true;
  float duration = 5;          // seconds of one cycle; a cycle that does not loop ends the emission
  float rateOverTime = 10;     // particles per second while emitting
  float rateOverDistance = 0;  // particles per world unit the emitter moves while emitting (trails)
  std::vector<Burst> bursts;
  int maxParticles = 1000;

  // Birth
  FloatRange startLifetime{1.0f};
  FloatRange startSpeed{2.0f};
  FloatRange startSize{0.2f};
  FloatRange startRotation{0.0f};
  Color startColor = Color::white();
  Color startColorB = Color::white();  // each particle takes a random mix of the two colours
  Shape shape = Shape::Cone;
  float angle = 25;
  float radius = 0.1f;
  Space simulationSpace = Space::Local;

  // Life
  Vector3 gravity;                          // world units per second², e.g. {0, -9.81f, 0}
  float drag = 0;                           // share of the speed lost per second
  std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour
  std::vector<FloatKey> sizeOverLifetime;   // multiplies the start size

  void Play();
  void Stop(bool clearParticles = false);
  void Emit(int count);
  void Clear() { particles_.clear(); }
  // Advances emission and particles by dt seconds of game time (Update does this every frame).
  void Simulate(float dt);

  bool isEmitting() const { return emitting_; }
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Current colour and size of a particle.
  Color ColorOf(const Particle& p) const { return p.startColor * Evaluate(colorOverLifetime, p.normalizedAge()); }
  float SizeOf(const Particle& p) const { return p.startSize * Evaluate(sizeOverLifetime, p.normalizedAge()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn(int count);
  void FireBursts(float from, float to);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;  // seconds into the current cycle
  float rateCarry_ = 0;  // fractions of particles owed by the rates
  bool hasLastPos_ = false;
  Vector3 lastPos_;
};

}  // namespace gx
