// Decoration pieces that take the slime's hue: the first material gets it, the others keep their
// hue distance from the first, so a two-tone decoration stays two-tone on any slime.
#pragma once

#include <memory>
#include <vector>

namespace gx {

class Material;

// (slimeHue + (hue − firstHue)) modulo 1 with the remainder's sign kept, then brought into 0..1 by
// adding 1 when negative: −0.25 and 0.75 are the same place on the colour circle.
float ShiftedHue(float slimeHue, float hue, float firstHue);

// Gives every material's "_Color" its shifted hue, keeping saturation, value and opacity.
void MatchDecorationHues(const std::vector<std::shared_ptr<Material>>& materials, float slimeHue);

}  // namespace gx
