/*
 * Plays a short reward moment whose look depends only on the time since it began. Show fills in
 * the texts and picture, switches the moment on and stamps the start; Update then turns the
 * elapsed time into a pose through Place until the time is up and the moment is switched off.
 * Moving the start stamp is enough to skip ahead to the fade.
 */
#include "game/shell/Celebration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Fingers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gx {

Celebration* Celebration::Instance = nullptr;

void Celebration::Awake() { Instance = this; }

void Celebration::OnDestroy() {
  // An instance destroyed after another has woken must not clear the newer one's entry.
  if (Instance == this) Instance = nullptr;
}

void Celebration::RemapRefs(CloneMap& map) {
  map(moment), map(group), map(bowl), map(icon), map(title), map(name);
  for (auto& s : stars) map(s);
}

float Celebration::PopScale(float t) {
  if (t <= 0) return 0;
  if (t >= kPopSeconds) return 1;
  // An ease-out with overshoot: up to about 1.15 at two thirds of the pop, then back to 1.
  const float x = t / kPopSeconds, c = 2.2f;
  // u runs from -1 to 0, so the curve starts at 1 - 3.2 + 2.2 = 0 and ends at 1; it peaks near u =
  // -0.46, about 0.24 s in.
  const float u = x - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

void Celebration::Show(const std::string& kindText, const std::string& titleText, const std::string& slimeName,
                       std::shared_ptr<Texture> picture) {
  kind_ = kindText;
  slime_ = slimeName;
  ++count_;
  if (title) title->text = titleText;
  if (name) name->text = slimeName;
  if (icon) {
    icon->texture = std::move(picture);
    icon->SetEnabled(icon->texture != nullptr);
  }
  if (moment) moment->SetActive(true);
  shownAt_ = Time::time();
  // Poses the first frame at once: bowl scale and alpha are 0, so the end pose of an earlier
  // moment does not flash up.
  Place(0);
  if (playSound) playSound(), ++sounds_;
}

bool Celebration::shown() const { return moment && moment->activeInHierarchy(); }

float Celebration::bowlScale() const { return bowl ? bowl->transform()->localScale.x : 0; }

void Celebration::Place(float t) {
  const float pop = PopScale(t);
  if (bowl) bowl->transform()->localScale = {pop, pop, 1};
  const float burst = 1 - std::exp(-5 * t);
  const int n = static_cast<int>(stars.size());
  for (int k = 0; k < n; ++k) {
    Image* img = stars[static_cast<size_t>(k)].get();
    if (!img) continue;
    const float fk = static_cast<float>(k);
    const float a = 2 * Mathf::PI * fk / static_cast<float>(n) + 0.25f * t;
    const float r = (200 + 260 * burst) * (k % 2 ? 0.82f : 1.0f);
    if (RectTransform* rt = RectOf(img->gameObject())) rt->anchoredPosition = {std::cos(a) * r, std::sin(a) * r};
    const float twinkle = 0.7f + 0.3f * std::sin(8 * t + fk * 1.9f);
    const float s = burst * twinkle;
    img->transform()->localScale = {s, s, 1};
    img->transform()->localRotation = Quaternion::Euler(0, 0, 50 * t + fk * 25);
  }
  if (group) {
    // The smaller of fade-in and fade-out wins: at t = 0.075 alpha is 0.5, and with 0.175 s left
    // it is 0.5 again.
    const float left = kShowSeconds - t;
    group->alpha = std::clamp(std::min(t / 0.15f, left / kFadeSeconds), 0.0f, 1.0f);
  }
}

void Celebration::Update() {
  if (!shown()) return;
  float t = Time::time() - shownAt_;
  // The player touching the screen again wants to go on: the moment fades at once.
  if (t > kTapAfter && t < kShowSeconds - kFadeSeconds) {
    for (const Finger& f : Fingers::current())
      if (f.pressedDown()) {
        // Moves the start back so that t becomes 2.25 and just the 0.35 s fade remains. The bounds
        // above keep a press during the fade from stretching it.
        shownAt_ = Time::time() - (kShowSeconds - kFadeSeconds);
        t = kShowSeconds - kFadeSeconds;
        break;
      }
  }
  if (t >= kShowSeconds) {
    moment->SetActive(false);
    return;
  }
  Place(t);
}

}  // namespace gx
