/*
 * Draws the colour wheel and turns a held press into the slime's main colour. Awake fixes the
 * square from the screen size and loads the picture if none was assigned. On each GUI pass OnGUI
 * draws the wheel in that square, maps the pointer to a pixel with PixelAt and writes its colour
 * to the slime's material. Without a picture it does nothing.
 */
#include "game/create/ColorPicker.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

// The side is the screen width divided by 1.5. On 1080 × 1920 that is 720, so the square starts at
// x = 540 - 360 = 180 and y = 1280 - 360 = 920.
Rect ColorPicker::SquareFor(int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth) / 1.5f;
  return Rect(static_cast<float>(screenWidth / 2) - w / 2, static_cast<float>(screenHeight) / 1.5f - w / 2, w, w);
}

ColorPicker::Pixel ColorPicker::PixelAt(const Rect& square, int imageWidth, int imageHeight, Vector2 p) {
  // The screen's y runs down, the picture's rows up.
  const float u = (p.x - square.x) * (static_cast<float>(imageWidth) / square.width);
  // With that square and a 360 × 360 picture, a press at (360, 1100) gives column 180 * 0.5 = 90
  // and row (720 - 180) * 0.5 = 270.
  const float v = (square.height - (p.y - square.y)) * (static_cast<float>(imageHeight) / square.height);
  return {static_cast<int>(u), static_cast<int>(v)};
}

std::shared_ptr<Texture2D> ColorPicker::LoadWheel() {
  const std::string file = Files::Join(DataFolders::Packaged(), "UI/ColorWheel.png");
  auto bytes = Files::ReadAll(file);
  auto tex = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  if (!bytes || !tex->LoadImage(*bytes)) {
    Log::Warning("Colour wheel picture missing or unreadable: " + file + "; the wheel picks nothing");
    return nullptr;
  }
  tex->name = "ColorWheel";
  tex->wrapMode = TextureWrapMode::Clamp;
  tex->Apply(false);
  return tex;
}

void ColorPicker::Awake() {
  colorPanelRect = SquareFor(Screen::width(), Screen::height());
  if (!colorPicker) colorPicker = LoadWheel();
}

void ColorPicker::OnGUI() {
  if (!colorPicker) return;
  GUI::DrawTexture(colorPanelRect, colorPicker.get(), ScaleMode::ScaleToFit, true, 1);
  // Set after the picture is drawn: zero alpha hides the button laid over the wheel, and would
  // hide the wheel too if it came first.
  GUI::SetColor(Color(1, 1, 1, 0));
  if (!GUI::RepeatButton(colorPanelRect, "")) return;
  const Pixel px = PixelAt(colorPanelRect, colorPicker->width(), colorPicker->height(), GUI::mousePosition());
  Color c = colorPicker->GetPixel(px.x, px.y);
  // The transparent rim around the disc is no colour: a press there leaves the slime as it is.
  if (c.a < 0.5f) return;
  // Soft edge pixels pass the test above with partial alpha; the slime gets them opaque.
  c.a = 1;
  // Controller, slime, renderer and material may each be absent; the press then has no effect.
  SlimePhysics* slime = gm ? gm->slimePhysics.get() : nullptr;
  MeshRenderer* r = slime ? slime->renderer() : nullptr;
  if (Material* m = r ? r->material() : nullptr) m->SetColor("_Color", c);
}

}  // namespace gx
