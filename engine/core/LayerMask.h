// The 32 object layers by name, and masks of them (one bit per layer). Cameras draw, and queries
// test, the layers in their mask. Layers 0, 1, 2, 4 and 5 have their usual names; scenes name others.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gx::LayerMask {
// -1 for a name no layer has.
int NameToLayer(std::string_view name);
// Empty for an unnamed layer or one outside 0..31.
std::string LayerToName(int layer);
// Names a layer (the scene does this); outside 0..31 is ignored.
void SetLayerName(int layer, std::string name);
// The mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> names);
int GetMask(const std::vector<std::string>& names);
inline constexpr int Everything = -1;
}  // namespace gx::LayerMask
