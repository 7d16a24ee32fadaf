/*
 * Turns the hues of a set of materials by one common amount, so that the first lands on the
 * slime's hue.
 */
#include "game/create/DecorationHue.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/gfx/Material.h"

namespace gx {

float ShiftedHue(float slimeHue, float hue, float firstHue) {
  // Slime 0.1, hue 0.2 and first 0.6 give −0.3, which becomes 0.7.
  const float h = std::fmod(slimeHue + (hue - firstHue), 1.0f);
  return h < 0 ? h + 1 : h;
}

void MatchDecorationHues(const std::vector<std::shared_ptr<Material>>& materials, float slimeHue) {
  float firstHue = 0;
  bool first = true;
  for (const auto& m : materials) {
    if (!m) continue;
    const Color c = m->GetColor("_Color");
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(c, h, s, v);
    // Null entries are skipped, so the reference is the first material present, read before its
    // colour is overwritten.
    if (first) firstHue = h, first = false;
    Color shifted = Color::HSVToRGB(ShiftedHue(slimeHue, h, firstHue), s, v);
    shifted.a = c.a;
    m->SetColor("_Color", shifted);
  }
}

}  // namespace gx
