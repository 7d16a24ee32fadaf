// A fresh runtime per test on one real GL ES 3 context for the whole test program, made the way
// the game makes it (SDL's offscreen driver). Helpers draw a camera into a picture and read it.
#pragma once

#include <memory>

#include "apps/demos/SheetDemo.h"
#include "engine/gfx/Blur.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/sdl/SdlHost.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {

inline constexpr int kScreen = 64;

class GfxFixture : public CoreFixture {
 protected:
  // Kept until the process ends: closing it would unload the driver before the leak check,
  // which then cannot tell the driver's own allocations from ours.
  static SdlHost& Context() {
    static SdlHost* host = [] {
      HostDesc d;
      d.offscreen = true;
      d.width = kScreen;
      d.height = kScreen;
      return new SdlHost(d);
    }();
    return *host;
  }
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(Context().ok());
    ASSERT_TRUE(Graphics::hasDevice());
    Display::SetResolution(0, 0, false);
    Display::SetDrawableSize(kScreen, kScreen);  // the headless host has set its own screen size
    RenderTexture::SetActive(nullptr);
    UIBlur::SetEnabled(false);
    RenderSettings::ambientLight = {0, 0, 0, 1};
    Graphics::TakeErrors();
  }
  void TearDown() override {
    EXPECT_EQ(Graphics::TakeErrors(), "") << "GL errors during the test";
    CoreFixture::TearDown();
  }

  // An orthographic camera at z = -5 looking along +z, half height `size`, black background.
  Camera* MakeCamera(Scene& s, float size = 1.0f, bool ortho = true) {
    GameObject* go = s.CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -5};
    auto* c = go->AddComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = size;
    c->backgroundColor = {0, 0, 0, 1};
    return c;
  }
  // A flat square sheet of side `side` at z = 0 facing the camera.
  GameObject* MakeSheet(Scene& s, std::shared_ptr<Material> m, float side = 2.0f, int cells = 8) {
    GameObject* go = s.CreateGameObject("Sheet");
    go->AddComponent<MeshFilter>(Demos::MakeSheetMesh(cells + 1, cells + 1, side, side));
    go->AddComponent<MeshRenderer>(std::move(m));
    return go;
  }

  // Draws the camera into a picture of its pixel size (or w × h) and reads it back.
  static std::shared_ptr<Texture2D> Shoot(Camera& cam, int w = kScreen, int h = kScreen) {
    auto rt = std::make_shared<RenderTexture>(w, h, 24);
    auto keep = cam.targetTexture;
    cam.targetTexture = rt;
    cam.Render();
    cam.targetTexture = keep;
    auto pic = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
    RenderTexture::SetActive(rt.get());
    pic->ReadPixels(0, 0, w, h, 0, 0);
    RenderTexture::SetActive(nullptr);
    return pic;
  }
  static float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
  // Position of the brightest pixel.
  static Vector2 Brightest(const Texture2D& pic) {
    float best = -1;
    Vector2 at;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x)
        if (float l = Luma(pic.GetPixel(x, y)); l > best) {
          best = l;
          at = {static_cast<float>(x), static_cast<float>(y)};
        }
    return at;
  }
};

}  // namespace gx::test
