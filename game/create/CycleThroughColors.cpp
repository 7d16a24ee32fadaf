/*
 * Recolours the Graphic on its own object in each Update, from the time passed since Start.
 */
#include "game/create/CycleThroughColors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace gx {

void CycleThroughColors::Start() { startTime = Time::time(); }

Color CycleThroughColors::At(float elapsed) const {
  float t = repeatable ? std::sin(elapsed) : elapsed;
  // At speed 2 a single run is complete after 0.5 seconds; the sine's negative half clamps to 0
  // and rests on startColor.
  t = std::clamp(t * speed, 0.0f, 1.0f);
  return Color::Lerp(startColor, endColor, t);
}

void CycleThroughColors::Update() {
  if (Graphic* g = gameObject()->GetComponent<Graphic>()) g->color = At(Time::time() - startTime);
}

}  // namespace gx
