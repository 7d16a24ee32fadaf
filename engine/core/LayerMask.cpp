/*
 * Keeps one shared table of 32 layer names, made on first use and then read and changed by index.
 * A mask is built by looking up each name and setting the bit at its index.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace gx::LayerMask {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match one of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

int GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned, so that layer 31 can set the top bit; "Water" and "UI" give 16 + 32 = 48.
  unsigned mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

int GetMask(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const auto& n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

}  // namespace gx::LayerMask
