/*
 * Builds a scene with an orthographic camera and three particle emitters, made by one helper that
 * pairs an emitter with its renderer. The first emits in bursts, the second at a steady rate over
 * time, and the third by distance travelled, which is why a small component keeps its object
 * moving.
 */
#include "apps/demos/ParticlesDemo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/gfx/Camera.h"

namespace gx {

namespace {
// Moves its object round a circle, so that a world-space emitter on it leaves a trail.
class Orbit : public ComponentOf<Orbit> {
 public:
  Vector3 centre;
  float radius = 0.9f;
  float speed = 2.5f;  // radians per second
  void Update() override {
    // The angle comes from the clock and not from summed steps, so the path can't drift; at 2.5
    // radians per second a turn takes about 2.5 s.
    float a = Time::time() * speed;
    transform()->localPosition = centre + Vector3{std::cos(a), std::sin(a), 0} * radius;
  }
};

ParticleEmitter* Effect(Scene& s, const char* name, Vector3 at) {
  GameObject* go = s.CreateGameObject(name);
  go->transform()->localPosition = at;
  auto* e = go->AddComponent<ParticleEmitter>();
  go->AddComponent<ParticleRenderer>();
  return e;
}
}  // namespace

namespace Demos {

void BuildParticles(Scene& scene) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 5;
  c->backgroundColor = {0.07f, 0.09f, 0.13f, 1};

  ParticleEmitter* win = Effect(scene, "WinParticleEffect", {0, -3.2f, 0});
  win->transform()->localRotation = Quaternion::Euler(-90, 0, 0);  // the cone points up
  win->rateOverTime = 0;
  win->duration = 1.2f;
  // Sixty particles at once, then 25 three times from 0.3 s on, 0.15 s apart: 135 in all, the last
  // group at 0.6 s.
  win->bursts = {{.time = 0, .count = 60}, {.time = 0.3f, .count = 25, .cycles = 3, .interval = 0.15f}};
  win->angle = 30;
  win->startSpeed = {5, 8};
  win->startLifetime = {1.2f, 1.8f};
  win->startSize = {0.15f, 0.35f};
  win->startColor = {1, 0.85f, 0.2f, 1};
  win->startColorB = {1, 0.55f, 0.1f, 1};
  win->gravity = {0, -7, 0};
  win->colorOverLifetime = {{0, Color::white()}, {0.7f, Color::white()}, {1, {1, 1, 1, 0}}};
  win->sizeOverLifetime = {{0, 0.6f}, {0.2f, 1}, {1, 0.3f}};

  ParticleEmitter* offer = Effect(scene, "DoubleOfferPS", {-1.4f, 2.8f, 0});
  offer->shape = ParticleEmitter::Shape::Sphere;
  offer->radius = 0.6f;
  offer->rateOverTime = 40;
  offer->startSpeed = {0.2f, 0.6f};
  offer->startLifetime = {0.8f, 1.4f};
  offer->startSize = {0.1f, 0.25f};
  offer->startColor = {0.55f, 1, 0.45f, 1};
  offer->startColorB = {1, 1, 0.6f, 1};
  offer->colorOverLifetime = {{0, {1, 1, 1, 0}}, {0.25f, Color::white()}, {1, {1, 1, 1, 0}}};
  offer->sizeOverLifetime = {{0, 0.4f}, {0.3f, 1}, {1, 0.2f}};

  ParticleEmitter* trail = Effect(scene, "trailObj", {1.4f, 2.6f, 0});
  // Same point as the spawn position: Orbit overwrites localPosition, so without a centre the
  // object would jump to a circle round the origin.
  trail->gameObject()->AddComponent<Orbit>()->centre = {1.4f, 2.6f, 0};
  trail->simulationSpace = ParticleEmitter::Space::World;
  trail->rateOverTime = 0;
  // The object covers 0.9 × 2.5 = 2.25 units per second, so 25 per unit makes about 56 particles a
  // second.
  trail->rateOverDistance = 25;
  trail->startSpeed = 0.1f;
  trail->radius = 0.05f;
  trail->startLifetime = 0.6f;
  trail->startSize = 0.35f;
  trail->startColor = trail->startColorB = {0.6f, 0.85f, 1, 1};
  trail->colorOverLifetime = {{0, Color::white()}, {1, {1, 1, 1, 0}}};
  trail->sizeOverLifetime = {{0, 1}, {1, 0.1f}};
}

}  // namespace Demos
}  // namespace gx
