// A flat 2 × 2 sheet that fills a 64 × 64 orthographic view, so a screen pixel is a texel of the
// sheet's 64 × 64 picture; it carries the painting components, and a finger drags over it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/DragPainter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {

// Makes the protected stroke callbacks visible to tests as two counters; a stroke that is over has
// raised both by one.
class CountingPainter : public ComponentOf<CountingPainter, DragPainter> {
 public:
  int begins = 0, ends = 0;

 protected:
  void OnStrokeBegin() override { ++begins; }
  void OnStrokeEnd() override { ++ends; }
};

class PaintFixture : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    Screen::Set(kScreen, kScreen);
    Input::Install();
    Physics::Install();
    picture = std::make_shared<Texture2D>(kScreen, kScreen, TextureFormat::RGBA32, false);
    shared = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
    shared->SetMainTexture(picture);
    // The callback fills in cam, sheet, brush and painter, so it must have run before the lines
    // below use sheet.
    LoadScene([this](Scene& s) {
      cam = MakeCamera(s);
      sheet = MakeSheet(s, shared, 2.0f, 8);
      GameObject* tool = s.CreateGameObject("Tool");
      brush = tool->AddComponent<DecalBrush>();
      brush->color = {1, 0, 0, 1};
      // The sheet's 2 units span 64 pixels, so a unit is 32 pixels and 0.1 gives 3.2.
      brush->radius = 0.1f;  // 3.2 pixels
      painter = tool->AddComponent<CountingPainter>();
    });
    host.Frame();
    texture = sheet->AddComponent<PaintableTexture>();
    texture->minimumSize = kScreen;  // a texel a screen pixel
    sheet->AddComponent<MaterialCloner>();
    // With this setting nothing is prepared until the first dab, which lets tests look at the
    // state before any paint.
    sheet->GetComponent<PaintableSurface>()->activation = PaintableSurface::Activation::OnFirstUse;
    sheet->AddComponent<MeshCollider>();
  }

  void Down(float x, float y) { Push(InputEvent::Type::FingerDown, x, y); }
  void Move(float x, float y) { Push(InputEvent::Type::FingerMove, x, y); }
  void Up(float x, float y) { Push(InputEvent::Type::FingerUp, x, y); }
  // One event, one frame: Down, Move and Up are seen in separate frames, and the fixed finger
  // number joins them into one stroke. To get several positions into one frame, push to Input
  // directly and call host.Frame() once.
  void Push(InputEvent::Type t, float x, float y) {
    Input::PushEvent({.type = t, .finger = 1, .x = x, .y = y});
    host.Frame();
  }
  // The painted picture as it is on the device.
  std::shared_ptr<Texture2D> Painted() {
    // The target is used without a null check, so call this only once paint has landed and the
    // texture has been prepared.
    RenderTexture* rt = texture->target();
    auto pic = std::make_shared<Texture2D>(rt->width(), rt->height(), TextureFormat::RGBA32, false);
    // ReadPixels names no source: it copies from the active target, which is therefore set first
    // and put back to none afterwards.
    RenderTexture::SetActive(rt);
    pic->ReadPixels(0, 0, rt->width(), rt->height(), 0, 0);
    RenderTexture::SetActive(nullptr);
    return pic;
  }
  // IsPaint and IsBlank are not opposites: red at half opacity over white is (1, 0.5, 0.5) and
  // passes neither.
  static bool IsPaint(Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; }
  static bool IsBlank(Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }

  std::shared_ptr<Texture2D> picture;
  std::shared_ptr<Material> shared;
  Camera* cam = nullptr;
  GameObject* sheet = nullptr;
  DecalBrush* brush = nullptr;
  CountingPainter* painter = nullptr;
  PaintableTexture* texture = nullptr;
};

}  // namespace gx::test
