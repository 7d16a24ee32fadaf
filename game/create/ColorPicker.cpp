#include "game/create/ColorPicker.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

Rect ColorPicker::SquareFor(int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth) / 1.5f;
  return Rect(static_cast<float>(screenWidth / 2) - w / 2, static_cast<float>(screenHeight) / 1.5f - w / 2, w, w);
}

Rect ColorPicker::SquareInside(const Vector3 corners[4], int screenHeight) {
  const float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
  const float side = std::max(0.0f, std::min(w, h));
  const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
  return Rect(cx - side / 2, static_cast<float>(screenHeight) - cy - side / 2, side, side);
}

ColorPicker::Pixel ColorPicker::PixelAt(const Rect& square, int imageWidth, int imageHeight, Vector2 p) {
  // The screen's y runs down, the picture's rows up.
  const float u = (p.x - square.x) * (static_cast<float>(imageWidth) / square.width);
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

void ColorPicker::RemapRefs(CloneMap& map) { map(area); }

void ColorPicker::Awake() {
  colorPanelRect = SquareFor(Screen::width(), Screen::height());
  if (!colorPicker) colorPicker = LoadWheel();
}

void ColorPicker::OnGUI() {
  if (!colorPicker) return;
  if (RectTransform* r = area.get()) {
    Vector3 c[4];
    r->GetWorldCorners(c);
    colorPanelRect = SquareInside(c, Screen::height());
  }
  GUI::DrawTexture(colorPanelRect, colorPicker.get(), ScaleMode::ScaleToFit, true, 1);
  GUI::SetColor(Color(1, 1, 1, 0));
  if (!GUI::RepeatButton(colorPanelRect, "")) return;
  const Pixel px = PixelAt(colorPanelRect, colorPicker->width(), colorPicker->height(), GUI::mousePosition());
  Color c = colorPicker->GetPixel(px.x, px.y);
  // The transparent rim around the disc is no colour: a press there leaves the slime as it is.
  if (c.a < 0.5f) return;
  c.a = 1;
  SlimePhysics* slime = gm ? gm->slimePhysics.get() : nullptr;
  MeshRenderer* r = slime ? slime->renderer() : nullptr;
  if (Material* m = r ? r->material() : nullptr) m->SetColor("_Color", c);
}

}  // namespace gx
