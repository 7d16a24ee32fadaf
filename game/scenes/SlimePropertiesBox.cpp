#include "game/scenes/SlimePropertiesBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/sim/SlimePhysics.h"

namespace gx::SlimePropertiesBox {

namespace {

const Color kInk{0.3f, 0.2f, 0.4f, 1};
const Color kTrack{0.86f, 0.8f, 0.93f, 1};
const Color kFill{0.98f, 0.52f, 0.74f, 1};

RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

Image* Fill(GameObject* go, Color c, bool raycast = true) {
  Image* img = go->AddComponent<Image>();
  img->color = c;
  img->raycastTarget = raycast;
  return img;
}

// One row: a label on the left, the slider on the right.
Slider* Row(Scene& scene, GameObject* box, const std::string& name, const std::string& caption, float y, float min,
            float max) {
  GameObject* label = NewUIObject(scene, name + "Label", box->transform());
  Place(label, {0.5f, 1}, {-290, y}, {340, 70});
  Text* t = label->AddComponent<Text>();
  t->text = caption;
  t->fontSize = 36;
  t->alignment = TextAnchor::MiddleLeft;
  t->color = kInk;
  t->raycastTarget = false;

  GameObject* sl = NewUIObject(scene, name, box->transform());
  Place(sl, {0.5f, 1}, {140, y}, {520, 26});
  Fill(sl, kTrack);
  GameObject* area = NewUIObject(scene, "FillArea", sl->transform());
  RectOf(area)->Stretch();
  GameObject* fill = NewUIObject(scene, "Fill", area->transform());
  RectOf(fill)->Stretch();
  Fill(fill, kFill, false);
  GameObject* handleArea = NewUIObject(scene, "HandleArea", sl->transform());
  RectOf(handleArea)->Stretch(26, 0, 26, 0);
  GameObject* handle = NewUIObject(scene, "Handle", handleArea->transform());
  Place(handle, {0, 0.5f}, {0, 0}, {52, 52});
  Image* hi = Fill(handle, kInk);
  Slider* s = sl->AddComponent<Slider>();
  s->fillRect = RectOf(fill);
  s->handleRect = RectOf(handle);
  s->targetGraphic = hi;
  s->minValue = min;
  s->maxValue = max;
  return s;
}

}  // namespace

void Build(Scene& scene, SlimeSceneLinks& links) {
  GameObject* canvasGo = NewUIObject(scene, "MainCanvas");
  canvasGo->AddComponent<Canvas>();
  GameObject* box = NewUIObject(scene, "SlimePropertiesBox", canvasGo->transform());
  Place(box, {0.5f, 0}, {0, 170}, {1000, 300});
  Fill(box, {1, 0.97f, 1, 0.82f});
  links.SlimeProp_ReturnForceSlider = Row(scene, box, "SlimeProp_ReturnForceSlider", "Return force", -60, 0.05f, 1);
  links.SlimeProp_TightnessSlider = Row(scene, box, "SlimeProp_TightnessSlider", "Tightness", -150, 0.8f, 1.4f);
  links.SlimeProp_FingerStrengthSlider =
      Row(scene, box, "SlimeProp_FingerStrengthSlider", "Finger strength", -240, 0.1f, 1.2f);
}

}  // namespace gx::SlimePropertiesBox
