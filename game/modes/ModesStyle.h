// The modes' few drawing helpers over the engine's interface: placed rectangles, pictures from the
// packaged art, labels and buttons in the game's colours.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace gx {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
struct Sprite;
class Text;
class Transform;

namespace ModesStyle {
inline constexpr Color kInk{0.3f, 0.2f, 0.4f, 1};
inline constexpr Color kPanel{1, 0.97f, 1, 0.92f};
GameObject* Box(Scene& s, const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size);
// A picture of the packaged data ("UI/Panel", "Brushes/Brush1"), sliced for panels and buttons.
std::shared_ptr<Sprite> Art(const std::string& path);
Image* Picture(GameObject* go, const std::string& art, Color c = {1, 1, 1, 1}, bool raycast = true);
Text* Label(Scene& s, Transform* parent, const std::string& text, float size, Vector2 anchor, Vector2 pos, Vector2 box,
            Color c = kInk);
// A pill button with a caption; `art` is one of "UI/Button", "UI/ButtonPink", "UI/ButtonBlue".
Button* TextButton(Scene& s, const std::string& name, Transform* parent, const std::string& caption,
                   const std::string& art, Vector2 anchor, Vector2 pos, Vector2 size, std::function<void()> onClick);
}  // namespace ModesStyle
}  // namespace gx
