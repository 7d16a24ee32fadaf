/*
 * Hands out the shared colours and the interface's sprites. A sprite request goes through Load,
 * which answers from its cache, then from the atlas, then from a picture of its own, and last with
 * a white box drawn in code. PicturesStillToCome has to run before the sprites it concerns are
 * asked for, because a box cached earlier stays cached.
 */
#include "game/ui/Theme.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedData.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Sprite.h"

namespace gx::ui {

namespace {

// White rounded box drawn in code: what a missing picture becomes.
std::shared_ptr<Texture2D> FallbackTexture() {
  constexpr int n = 64;
  constexpr float r = 24;
  auto t = std::make_shared<Texture2D>(n, n, TextureFormat::RGBA32, false);
  std::vector<Color32> px(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float qx = std::fabs(static_cast<float>(x) + 0.5f - n / 2.0f) - (n / 2.0f - r),
            qy = std::fabs(static_cast<float>(y) + 0.5f - n / 2.0f) - (n / 2.0f - r);
      // Signed distance to the rounded outline, negative inside. The corner pixel (0, 0) has qx =
      // qy = 23.5, so 33.2 - 24 = 9.2 and it is clear; the middle of the left edge gives 23.5 - 24
      // = -0.5 and is opaque.
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
      px[y * n + x] = Color32{255, 255, 255, static_cast<uint8_t>(std::lround(Mathf::Clamp01(0.5f - outside) * 255))};
    }
  t->SetPixels32(px);
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply(false);
  return t;
}

// The kit's sprites packed into one picture (one texture for the whole interface, so it draws
// in few batches): the picture and where each sprite lies in it. Without it every sprite loads
// from its own picture.
struct KitAtlas {
  std::shared_ptr<Texture2D> texture;
  std::map<std::string, Rect> rects;
};

// Built on the first call and kept for the whole run, also when it came out empty.
const KitAtlas& Atlas() {
  static const KitAtlas atlas = [] {
    KitAtlas a;
    auto text = Files::ReadText(Files::Join(DataFolders::Packaged(), "UI/KitAtlas.txt"));
    auto tex = Assets::Load<Texture2D>("UI/KitAtlas");
    if (!text || !tex || tex->width() <= 2) {
      Log::Warning("Interface atlas UI/KitAtlas is missing or damaged, loading each interface picture on its own");
      return a;
    }
    std::istringstream in(*text);
    std::string name;
    // Fields are split at white space, so a sprite name cannot hold a space, and the first record
    // that does not parse ends the reading.
    float x, y, w, h;
    while (in >> name >> x >> y >> w >> h) a.rects[name] = Rect(x, y, w, h);
    tex->wrapMode = TextureWrapMode::Clamp;
    a.texture = tex;
    return a;
  }();
  return atlas;
}

std::vector<std::string>& ToCome() {
  static std::vector<std::string> folders;
  return folders;
}

bool StillToCome(const std::string& name) {
  for (const std::string& f : ToCome())
    if (name.rfind(f, 0) == 0) return true;
  return false;
}

// The cache goes by name alone: the border of the first call stays with the sprite, and a later
// call with another border gets the same object.
std::shared_ptr<Sprite> Load(const std::string& name, Vector4 border) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  auto& slot = cache[name];
  if (slot) return slot;
  const KitAtlas& atlas = Atlas();
  if (auto it = atlas.rects.find(name); atlas.texture && it != atlas.rects.end()) {
    slot = Sprite::Create(atlas.texture, atlas.texture->width(), atlas.texture->height(), border);
    slot->rect = it->second;
    slot->name = name;
    return slot;
  }
  // Captures by value, since it may run again long after this call has returned.
  auto picture = [name, border]() -> std::shared_ptr<Sprite> {
    auto tex = Assets::Load<Texture2D>("UI/" + name);
    if (!tex || tex->width() <= 2) return nullptr;
    tex->wrapMode = TextureWrapMode::Clamp;
    return Sprite::Create(tex, tex->width(), tex->height(), border);
  };
  const auto missing = [name] {
    Log::Warning("Interface picture UI/" + name + " is missing or damaged, using a plain rounded box");
  };
  slot = picture();
  if (!slot && StillToCome(name)) {
    // Erasing leaves `slot` dangling, so the box is returned directly and each further request
    // makes a new one until the picture exists.
    cache.erase(name);
    return Sprite::Create(FallbackTexture(), 64, 64, {26, 26, 26, 26});
  }
  if (!slot) {
    // The border of 26 exceeds the corner radius of 24, so stretching never touches the round
    // corners.
    slot = Sprite::Create(FallbackTexture(), 64, 64, {26, 26, 26, 26});
    // A picture that comes with the rest of the data takes the box's place once it is in: the
    // sprite is shared by everything that shows it, so they all change with it.
    if (PackagedData::arriving())
      PackagedData::WhenComplete([weak = std::weak_ptr<Sprite>(slot), picture, missing, name] {
        auto s = weak.lock();
        if (!s) return;
        if (auto arrived = picture()) {
          *s = *arrived;
          // The assignment replaced every field, the name included, so it is set again.
          s->name = name;
        } else {
          missing();
        }
      });
    else
      missing();
  }
  slot->name = name;
  return slot;
}

}  // namespace

Color Theme::ToneColor(Tone t) const {
  switch (t) {
    case Tone::Green: return green;
    case Tone::Pink: return pink;
    case Tone::Blue: return blue;
    case Tone::Gold: return gold;
    case Tone::Plain: return panel;
  }
  // Reached only by a value outside the enum.
  return panel;
}

const Theme& theme() {
  static const Theme t;
  return t;
}

std::shared_ptr<Sprite> UISprite(const std::string& name) { return Load(name, {}); }
// Replaces the earlier list instead of adding to it.
void PicturesStillToCome(std::vector<std::string> folders) { ToCome() = std::move(folders); }
std::shared_ptr<Sprite> PanelSprite() { return Load("Panel", {56, 56, 56, 56}); }
std::shared_ptr<Sprite> ButtonSprite() { return Load("ButtonWhite", {48, 46, 48, 46}); }
std::shared_ptr<Sprite> RoundedSprite() { return Load("RoundedWhite", {44, 44, 44, 44}); }
std::shared_ptr<Sprite> DiscSprite() { return Load("Disc", {}); }
std::shared_ptr<Sprite> RoundButtonSprite() { return Load("RoundButton", {}); }

}  // namespace gx::ui
