#include "game/modes/ModesStyle.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace gx::ModesStyle {

GameObject* Box(Scene& s, const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = NewUIObject(s, name, parent);
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}

std::shared_ptr<Sprite> Art(const std::string& path) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto tex = Assets::Load<Texture2D>(path);
  if (!tex) return cache[path] = nullptr;
  // Panels and buttons stretch with their rounded corners kept.
  Vector4 border{};
  if (path == "UI/Panel") border = {80, 80, 80, 80};
  else if (path.rfind("UI/Button", 0) == 0) border = {46, 46, 46, 46};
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

Text* Label(Scene& s, Transform* parent, const std::string& text, float size, Vector2 anchor, Vector2 pos, Vector2 box,
            Color c) {
  GameObject* go = Box(s, "Label", parent, anchor, pos, box);
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = c;
  t->raycastTarget = false;
  return t;
}

Button* TextButton(Scene& s, const std::string& name, Transform* parent, const std::string& caption,
                   const std::string& art, Vector2 anchor, Vector2 pos, Vector2 size, std::function<void()> onClick) {
  GameObject* go = Box(s, name, parent, anchor, pos, size);
  Image* img = Picture(go, art);
  auto* b = go->AddComponent<Button>();
  b->targetGraphic = img;
  b->onClick.AddPersistentListener(std::move(onClick));
  Label(s, go->transform(), caption, size.y * 0.4f, {0.5f, 0.5f}, {0, 4}, size, {1, 1, 1, 1});
  return b;
}

}  // namespace gx::ModesStyle
