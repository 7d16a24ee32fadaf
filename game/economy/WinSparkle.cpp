/*
 * Each frame places a ring of stars afresh from the time since the component was enabled. No state
 * builds up between frames, and enabling it again replays the burst from its start.
 */
#include "game/economy/WinSparkle.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gx {

void WinSparkle::RemapRefs(CloneMap& map) {
  for (auto& s : stars) map(s);
}

void WinSparkle::OnEnable() { shownAt_ = Time::time(); }

void WinSparkle::Update() {
  const float t = Time::time() - shownAt_;
  const float burst = 1 - std::exp(-4 * t);  // out from the hub in the first half second
  const int n = static_cast<int>(stars.size());
  for (int k = 0; k < n; ++k) {
    Image* img = stars[k].get();
    if (!img) continue;
    const float a = 2 * Mathf::PI * static_cast<float>(k) / static_cast<float>(n) + 0.3f * t;
    // The ring opens from 35% of the radius towards the whole, with odd stars held at 86% of the
    // even ones. At radius 420 and t = 0 that is 147 and about 126.
    const float r = radius * (0.35f + 0.65f * burst) * (k % 2 ? 0.86f : 1.0f);
    // Placed as the layout places interface objects: by anchored position.
    if (RectTransform* rt = RectOf(img->gameObject())) rt->anchoredPosition = {std::cos(a) * r, std::sin(a) * r};
    const float twinkle = 0.75f + 0.25f * std::sin(7 * t + static_cast<float>(k) * 1.7f);
    const float s = (0.6f + 0.4f * burst) * twinkle;
    img->transform()->localScale = {s, s, 1};
    img->transform()->localRotation = Quaternion::Euler(0, 0, 40 * t + static_cast<float>(k * 30));
  }
}

}  // namespace gx
