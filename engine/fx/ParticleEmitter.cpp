#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gx {

namespace {
float Draw(const FloatRange& r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

// A unit direction within `angleDeg` of +z, evenly over the cap.
Vector3 ConeDirection(float angleDeg) {
  float a = Mathf::Clamp(angleDeg, 0.0f, 180.0f) * Mathf::Deg2Rad;
  float cosA = std::cos(a);
  float z = 1 - Random::value() * (1 - cosA);
  float phi = Random::value() * 2 * Mathf::PI;
  float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {s * std::cos(phi), s * std::sin(phi), z};
}
}  // namespace

void ParticleEmitter::OnEnable() {
  hasLastPos_ = false;
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() { Stop(true); }

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  hasLastPos_ = false;
  FireBursts(-1, 0);  // bursts at time 0 go out at once
}

void ParticleEmitter::Stop(bool clearParticles) {
  emitting_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleEmitter::Emit(int count) { Spawn(count); }

void ParticleEmitter::FireBursts(float from, float to) {
  // Bursts whose moment lies in (from, to].
  for (const Burst& b : bursts)
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      float t = b.time + static_cast<float>(c) * b.interval;
      if (t > from && t <= to) Spawn(b.count);
    }
}

void ParticleEmitter::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age, move and retire the particles that are out.
  Vector3 g = gravity;
  if (simulationSpace == Space::Local && transform()) g = transform()->InverseTransformDirection(gravity);
  float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  Vector3 pos = transform() ? transform()->position() : Vector3{};
  float moved = hasLastPos_ ? Vector3::Distance(pos, lastPos_) : 0;
  lastPos_ = pos;
  hasLastPos_ = true;
  if (!emitting_) return;

  // Rates, carrying the fraction of a particle over to the next step; a last cycle emits only
  // until its end.
  float cycle = std::max(duration, 1e-3f);
  float emitTime = looping ? dt : Mathf::Clamp(cycle - cycleTime_, 0.0f, dt);
  rateCarry_ += std::max(0.0f, rateOverTime) * emitTime + std::max(0.0f, rateOverDistance) * moved;
  int n = static_cast<int>(rateCarry_ + 1e-4f);  // float drift must not lose a whole particle
  rateCarry_ -= static_cast<float>(n);
  Spawn(n);

  float from = cycleTime_, to = cycleTime_ + dt;
  while (to > cycle && emitting_) {
    FireBursts(from, cycle);
    if (!looping) {
      emitting_ = false;
      return;
    }
    // The next cycle starts: bursts at its time 0 fire again.
    to -= cycle;
    from = -1;
    FireBursts(from, 0);
    from = 0;
  }
  FireBursts(from, to);
  cycleTime_ = to;
}

void ParticleEmitter::Spawn(int count) {
  count = std::min(count, maxParticles - particleCount());
  if (count <= 0) return;
  Transform* t = transform();
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vector3 dir, at;
    if (shape == Shape::Sphere) {
      dir = Random::onUnitSphere();
      at = dir * (radius * std::cbrt(Random::value()));
    } else {
      dir = ConeDirection(angle);
      Vector2 d = Random::insideUnitCircle() * radius;
      at = {d.x, d.y, 0};
    }
    p.velocity = dir * Draw(startSpeed);
    p.position = at;
    if (simulationSpace == Space::World && t) {
      p.position = t->TransformPoint(at);
      p.velocity = t->TransformDirection(p.velocity);
    }
    p.lifetime = std::max(Draw(startLifetime), 1e-4f);
    p.startSize = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.startColor = startColor == startColorB ? startColor : Color::Lerp(startColor, startColorB, Random::value());
    particles_.push_back(p);
  }
}

}  // namespace gx
