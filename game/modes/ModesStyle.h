// The modes' pictures beyond the kit's interface art: placed rectangles showing any packaged
// picture (brush shapes, the round swatches).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace gx {
class GameObject;
class Image;
class RectTransform;
class Scene;
struct Sprite;
class Transform;

namespace ModesStyle {
GameObject* Box(Scene& s, const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size);
// A picture of the packaged data ("UI/Panel", "Brushes/Brush1"), sliced for panels and buttons.
std::shared_ptr<Sprite> Art(const std::string& path);
Image* Picture(GameObject* go, const std::string& art, Color c = {1, 1, 1, 1}, bool raycast = true);
}  // namespace ModesStyle
}  // namespace gx
