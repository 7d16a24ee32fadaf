#include "game/scenes/HelpFinger.h"

#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/BowlMeshes.h"
#include "game/ui/Theme.h"

namespace gx::HelpFinger {

namespace {

constexpr float kHandSize = 3.6f;                  // world units, the picture's side
constexpr Vector2 kTip{96 / 256.0f, 14 / 256.0f};  // the fingertip in the picture, from its top left
constexpr float kPressed = 0.9f;                   // the animation's z-scale below this presses the slime
const Color kInk{0.23f, 0.16f, 0.34f, 1};

// Places the quad so that the fingertip is at the origin: x runs from -1.35 to 2.25 and y from
// about -3.40 to 0.20, 3.6 units each way. Moving the object therefore moves the tip itself.
std::shared_ptr<Mesh> HandQuad() {
  const float x0 = -kTip.x * kHandSize, x1 = (1 - kTip.x) * kHandSize;
  const float y1 = kTip.y * kHandSize, y0 = -(1 - kTip.y) * kHandSize;
  auto m = std::make_shared<Mesh>();
  m->name = "hand";
  m->SetVertices(std::vector<Vector3>{{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
  // v = 1 belongs to the upper corners, which fits kTip being measured down from the top.
  m->SetUVs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m->SetColors(std::vector<Color>(4, Color(1, 1, 1, 1)));
  m->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});  // clockwise seen from the camera
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

GameObject* Drawn(Scene& scene, const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, int layer) {
  GameObject* go = scene.CreateGameObject(name, parent);
  go->layer = layer;
  go->AddComponent<MeshFilter>(std::move(mesh));
  // Each object gets a material of its own, so the hand's picture doesn't end up on the ring.
  auto m = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
  m->name = name;
  go->AddComponent<MeshRenderer>(m);
  return go;
}

// Shows the press: the ring under the tip and the hand pushed in a little while the z-scale dips;
// keeps the hint under the hand on the screen.
class HelpFingerLook : public ComponentOf<HelpFingerLook> {
 public:
  // Plain pointers that Build fills in. Null ones are skipped; the others must live as long as
  // this component.
  GameObject* hand = nullptr;
  GameObject* ring = nullptr;
  RectTransform* hint = nullptr;
  Canvas* canvas = nullptr;

  // Runs after the frame's Update calls, so it sees the pose just set. A z-scale of 0.89 counts as
  // pressed, 0.9 doesn't.
  void LateUpdate() override {
    const bool pressed = transform()->localScale.z < kPressed;
    if (ring && ring->activeSelf() != pressed) ring->SetActive(pressed);
    if (hand) {
      const float s = pressed ? 0.92f : 1.0f;
      // Only the child is scaled, as the finger's own z-scale is the press signal. The child's
      // origin is the fingertip, so the tip stays put while the hand shrinks.
      hand->transform()->localScale = {s, s, 1};
    }
    Camera* cam = Camera::main();
    if (!hint || !canvas || !cam) return;
    // The point is 3.78 units below the tip and the picture ends about 3.40 below it, which leaves
    // a small gap above the hint's centre.
    const Vector3 below = transform()->position() + Vector3(0.5f, -kHandSize * 1.05f, 0);
    const Vector3 p = cam->WorldToScreenPoint(below);
    const float scale = canvas->scaleFactor();
    // Turns pixels into canvas units: at a scale of 2, pixel 600 becomes 300. A scale of 0 would
    // divide by zero, so the hint then stays where it was.
    if (scale > 0) hint->anchoredPosition = {p.x / scale, p.y / scale};
  }
};

}  // namespace

GameObject* Build(Scene& scene, Transform* helper, int layer) {
  GameObject* finger = scene.CreateGameObject("HelpFinger", helper);
  finger->transform()->localPosition = {0, 0, -2};
  finger->layer = layer;

  GameObject* ring = Drawn(scene, "HelpFingerRing", finger->transform(),
                           BowlMeshes::Ring(0.25f, 0.55f, {1, 1, 1, 0.7f}, {1, 1, 1, 0}), layer);
  ring->transform()->localPosition = {0, 0, 0.05f};
  ring->SetActive(false);
  GameObject* hand = Drawn(scene, "HelpHand", finger->transform(), HandQuad(), layer);
  Material& hm = *hand->GetComponent<MeshRenderer>()->sharedMaterial();
  auto picture = Assets::Load<Texture2D>("UI/HelpHand");
  if (picture) picture->wrapMode = TextureWrapMode::Clamp;
  hm.SetMainTexture(picture);

  // The hint: a small pill with two words, drawn by the interface so it stays sharp.
  GameObject* canvasGo = NewUIObject(scene, "HelpCanvas", helper);
  auto* canvas = canvasGo->AddComponent<Canvas>();
  // Under the game's interface however the two were switched on: the tutorial comes back after a
  // box or the painter, and would otherwise be drawn over every panel.
  canvas->sortingOrder = -1;
  GameObject* pill = NewUIObject(scene, "HelpHint", canvasGo->transform());
  RectTransform* rt = RectOf(pill);
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->sizeDelta = {260, 84};
  Image* bg = pill->AddComponent<Image>();
  bg->sprite = ui::RoundedSprite();
  bg->type = Image::Type::Sliced;
  bg->color = {1, 1, 1, 0.9f};

  bg->raycastTarget = false;
  GameObject* label = NewUIObject(scene, "HelpHintText", pill->transform());
  RectOf(label)->Stretch();
  Text* t = label->AddComponent<Text>();
  t->text = "drag me";
  t->fontSize = 48;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = kInk;
  t->raycastTarget = false;

  auto* look = finger->AddComponent<HelpFingerLook>();
  look->hand = hand;
  look->ring = ring;
  look->hint = rt;
  look->canvas = canvas;
  return finger;
}

}  // namespace gx::HelpFinger
