// Particles through the real renderer: drawn where they are, in their colour, facing the camera.
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleRenderer.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

class ParticleDrawing : public GfxFixture {
 protected:
  ParticleEmitter* Burst(Scene& s, Vector3 at, Color c) {
    GameObject* go = s.CreateGameObject("Burst");
    go->transform()->localPosition = at;
    auto* e = go->AddComponent<ParticleEmitter>();
    e->rateOverTime = 0;
    e->bursts = {{.time = 0, .count = 40}};
    e->startSpeed = 0;
    e->shape = ParticleEmitter::Shape::Sphere;
    e->radius = 0.15f;
    e->startSize = 0.3f;
    e->startLifetime = 10;
    e->startColor = e->startColorB = c;
    go->AddComponent<ParticleRenderer>();
    return e;
  }
};

TEST_F(ParticleDrawing, BurstShowsWhereItIsInItsColour) {
  Camera* cam = nullptr;
  ParticleEmitter* e = nullptr;
  LoadScene([&](Scene& s) {
    cam = MakeCamera(s);
    e = Burst(s, {-0.5f, 0.5f, 0}, {1, 0.2f, 0.1f, 1});
  });
  host.Frame();
  auto pic = Shoot(*cam);
  // The burst sits in the upper left quarter; elsewhere the background stays black.
  Color at = pic->GetPixel(kScreen / 4, kScreen * 3 / 4);
  EXPECT_GT(at.r, 0.5f);
  EXPECT_LT(at.b, 0.3f);
  EXPECT_GT(at.r, at.g * 2);
  EXPECT_LT(Luma(pic->GetPixel(kScreen * 3 / 4, kScreen / 4)), 0.01f);
  EXPECT_LT(Luma(pic->GetPixel(kScreen / 4, kScreen / 4)), 0.01f);

  // Seen from the side, camera-facing quads still show.
  cam->transform()->localPosition = {-5, 0.5f, 0};
  cam->transform()->localRotation = Quaternion::Euler(0, 90, 0);
  host.Frame();
  EXPECT_GT(Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2)), 0.2f);

  e->Stop(true);
  host.Frame();
  auto empty = Shoot(*cam);
  Vector2 hot = Brightest(*empty);
  EXPECT_LT(Luma(empty->GetPixel(static_cast<int>(hot.x), static_cast<int>(hot.y))), 0.01f);  // nothing left
}

}  // namespace
}  // namespace gx::test
