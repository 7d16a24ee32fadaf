// Scene links declared once. A component lists the references the scene wires into it in a static
//
//   template <class Self, class V> static void Links(Self& s, V&& visit) {
//     visit("SettingsMainPanel", s.SettingsMainPanel);
//     visit("SlimeTypeParents", s.SlimeTypeParents);
//   }
//
// and that one list drives template copies (RemapLinks, called from RemapRefs) and the wiring check
// (UnwiredLinks: the names of links the scene left empty).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"

namespace gx {

namespace links_detail {
template <class T>
void Map(CloneMap& map, Ref<T>& r) {
  map(r);
}
template <class T>
void Map(CloneMap& map, T*& p) {
  map(p);
}
template <class T>
void Map(CloneMap& map, std::vector<T>& v) {
  for (auto& e : v) Map(map, e);
}
template <class T, size_t N>
void Map(CloneMap& map, std::array<T, N>& v) {
  for (auto& e : v) Map(map, e);
}

template <class T>
bool Wired(const Ref<T>& r) {
  return static_cast<bool>(r);
}
template <class T>
bool Wired(T* const& p) {
  return p != nullptr;
}
template <class T>
bool Wired(const std::vector<T>& v) {
  if (v.empty()) return false;
  for (auto& e : v)
    if (!Wired(e)) return false;
  return true;
}
template <class T, size_t N>
bool Wired(const std::array<T, N>& v) {
  for (auto& e : v)
    if (!Wired(e)) return false;
  return true;
}
}  // namespace links_detail

template <class Self>
void RemapLinks(Self& self, CloneMap& map) {
  Self::Links(self, [&](const char*, auto& link) { links_detail::Map(map, link); });
}

// Names of links that are empty (a list counts as empty when it has no entries or an empty one).
template <class Self>
std::vector<std::string> UnwiredLinks(Self& self) {
  std::vector<std::string> out;
  Self::Links(self, [&](const char* name, auto& link) {
    if (!links_detail::Wired(link)) out.emplace_back(name);
  });
  return out;
}

}  // namespace gx
