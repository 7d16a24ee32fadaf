#include "game/codec/StringList.h"

#include <algorithm>

namespace gx {

void StringList::Add(std::string name) {
  size_t count = size_t(std::clamp<int32_t>(_size, 0, int32_t(_items.size())));
  if (count == _items.size()) _items.resize(_items.empty() ? 4 : _items.size() * 2);
  _items[count] = std::move(name);
  _size = int32_t(count + 1);
  // The counter wraps as the platform list's does, without signed overflow.
  _version = static_cast<int32_t>(static_cast<uint32_t>(_version) + 1u);
}

std::vector<std::string> StringList::Names() const {
  std::vector<std::string> out;
  size_t count = size_t(std::clamp<int32_t>(_size, 0, int32_t(_items.size())));
  for (size_t i = 0; i < count; ++i)
    if (_items[i]) out.push_back(*_items[i]);
  return out;
}

bool StringList::Contains(std::string_view name) const {
  size_t count = size_t(std::clamp<int32_t>(_size, 0, int32_t(_items.size())));
  for (size_t i = 0; i < count; ++i)
    if (_items[i] && *_items[i] == name) return true;
  return false;
}

}  // namespace gx
