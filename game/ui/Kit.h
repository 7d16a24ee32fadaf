// The kit of styled controls every panel is built with. Each builder takes the parent, the object's
// name and a small description whose zero values mean the theme's default:
//
//   ui::Slider(box, "SlimeProp_TightnessSlider", {.rect = {.pos = {140, -150}}, .min = 0.8f, .max = 1.4f});
//   ui::Button(panel, "ExitButton", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 120}}, .text = "Exit", .tone =
//   ui::Tone::Pink});
//
// Every control has a pressed look, and its touch area is at least the theme's 48 dp.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/Theme.h"

namespace gx {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace gx

namespace gx::ui {

// Where an object sits in its parent. A zero size takes the control's default size.
struct Place {
  Vector2 anchor{0.5f, 0.5f};
  Vector2 pos{};
  Vector2 size{};
  Vector2 pivot{0.5f, 0.5f};
};
// Insets from the parent's edges, for objects stretched over their parent.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// Anchors an existing object at one point of its parent, at `pos` from it, `size` large.
RectTransform* PlaceAt(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size);
// A plain interface object (a group) placed in the parent.
GameObject* Node(GameObject* parent, const std::string& name, Place rect);
// The same stretched over the parent.
GameObject* FillNode(GameObject* parent, const std::string& name, Insets insets = {});
// A text on an existing object that lets touches through, in the given size, colour and alignment.
Text* AddText(GameObject* go, const std::string& text, float size, Color c, TextAnchor align);

struct LabelDesc {
  Place rect{};
  std::string text{};
  float size = 0;  // 0: the theme's body size
  Color color{};   // zero: the theme's ink
  TextAnchor align = TextAnchor::MiddleCenter;
  bool stretch = false;  // over the parent with `insets` instead of `rect`
  Insets insets{};
};
gx::Text* Label(GameObject* parent, const std::string& name, const LabelDesc& d);

struct ImageDesc {
  Place rect{};
  std::string sprite{};  // "UI/<sprite>"; empty: a plain box
  Color color{};         // zero: white
  bool sliced = false;
  bool touchable = false;
  bool preserveAspect = true;
};
gx::Image* Picture(GameObject* parent, const std::string& name, const ImageDesc& d);

// A slime's icon (a RawImage on the object itself, for the caller's texture) shown round, as in its
// bowl: the panel's colour covers the icon's square corners.
GameObject* SlimePortrait(GameObject* parent, const std::string& name, Place rect);

struct PanelDesc {
  Place rect{};
  std::string title{};  // empty: none
  Color color{};        // zero: the theme's panel
};
// The 9-sliced panel frame (the object itself is the frame), with an optional title.
GameObject* PanelFrame(GameObject* parent, const std::string& name, const PanelDesc& d);
// Gives a frame's "Title" another text, sized to stay on one line as at build.
void SetPanelTitle(GameObject* title, const std::string& text);

struct ButtonDesc {
  Place rect{};  // zero size: the theme's button size
  std::string text{};
  Tone tone = Tone::Green;
  float textSize = 0;  // 0: the theme's button text size
  std::string icon{};  // an icon left of the text ("UI/<icon>"), empty: none
};
gx::Button* Button(GameObject* parent, const std::string& name, const ButtonDesc& d);

struct IconButtonDesc {
  Place rect{};        // zero size: the theme's round button
  std::string icon{};  // glyph drawn on the round face; "UI/<icon>"
  Tone tone = Tone::Pink;
  bool plainIcon = false;  // the icon is the whole button (coloured art), no round face
};
gx::Button* IconButton(GameObject* parent, const std::string& name, const IconButtonDesc& d);

struct ToggleDesc {
  Place rect{};  // the switch itself; a label goes to its left when text is given
  std::string text{};
  bool isOn = true;
  float labelWidth = 520;
  float textSize = 0;  // 0: the theme's body size
};
// A sliding switch: a track that turns green with a knob that glides over.
gx::Toggle* Toggle(GameObject* parent, const std::string& name, const ToggleDesc& d);

struct SliderDesc {
  Place rect{};  // zero size: 520 wide; the touch area is the theme's minimum high
  float min = 0, max = 1;
  float value = 0;  // below min: min
  bool wholeNumbers = false;
  Color fill{};  // zero: the theme's pink
};
gx::Slider* Slider(GameObject* parent, const std::string& name, const SliderDesc& d);

struct ProgressDesc {
  Place rect{};  // zero size: 520 x 40
  Color fill{};  // zero: the theme's pink
};
// A progress bar: a slider the player cannot move, a thick rounded track filling from the left,
// no knob (nothing about it looks draggable).
gx::Slider* ProgressBar(GameObject* parent, const std::string& name, const ProgressDesc& d);

struct TabDesc {
  Place rect{};
  std::string text{};
  std::string icon{};  // "UI/<icon>", empty: text only; with text the icon sits above it
  bool selected = false;
};
// A tab of a tab row; the child "Selected" shows while it is the chosen one (SetTabSelected).
gx::Button* Tab(GameObject* parent, const std::string& name, const TabDesc& d);
void SetTabSelected(gx::Button* tab, bool selected);

// A full-screen dim that catches touches behind a panel.
GameObject* Blocker(GameObject* parent, const std::string& name);
// The round close control in a panel frame's top right corner, named `<panel name>Close`.
gx::Button* CloseButton(GameObject* panelFrame, const std::string& panelName);

// A whole panel: a full-screen root named `name` (tagged "UIBox" when asked) holding a dim that
// catches touches and the frame, which pops in when the root is switched on and shrinks away on
// the close trigger ("Close"). The close control is `<name>Close`; the caller wires it.
struct PanelShellDesc {
  Place rect{};  // the frame; zero size: 900 x 1100 in the middle
  std::string title{};
  bool uiBox = true;
  bool dim = true;
  bool closeButton = true;
  bool startsActive = false;
};
struct PanelShell {
  GameObject* root = nullptr;
  GameObject* frame = nullptr;
  gx::Animator* animator = nullptr;
  gx::Button* close = nullptr;
};
PanelShell Panel(GameObject* parent, const std::string& name, const PanelShellDesc& d);

}  // namespace gx::ui
