/*
 * Makes placed rectangles and puts packaged pictures on them. Picture takes its sprite from Art,
 * and the border Art set there decides whether the image is sliced.
 */
#include "game/modes/ModesStyle.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ui/Kit.h"

namespace gx::ModesStyle {

GameObject* Box(Scene& s, const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = NewUIObject(s, name, parent);
  ui::PlaceAt(go, anchor, pos, size);
  return go;
}

std::shared_ptr<Sprite> Art(const std::string& path) {
  // Kept until the program ends. A failed load is stored as null too, so a missing picture is
  // looked up once and not loaded again.
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto tex = Assets::Load<Texture2D>(path);
  if (!tex) return cache[path] = nullptr;
  // Panels and buttons stretch with their rounded corners kept.
  Vector4 border{};
  // The second test is for a prefix: "UI/ButtonPink" gets 46 as well, while "Brushes/Brush1" keeps
  // a zero border and is not sliced.
  if (path == "UI/Panel")
    border = {80, 80, 80, 80};
  else if (path.rfind("UI/Button", 0) == 0)
    border = {46, 46, 46, 46};
  return cache[path] = Sprite::Create(tex, tex->width(), tex->height(), border);
}

Image* Picture(GameObject* go, const std::string& art, Color c, bool raycast) {
  Image* img = go->AddComponent<Image>();
  img->sprite = art.empty() ? nullptr : Art(art);
  if (img->sprite && img->sprite->border.x > 0) img->type = Image::Type::Sliced;
  img->color = c;
  img->raycastTarget = raycast;
  return img;
}

}  // namespace gx::ModesStyle
