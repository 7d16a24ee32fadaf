// A list of strings as the .NET generic list stores itself in a stream: the backing array (its
// length is the capacity, unused slots are null), the count and the modification counter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/codec/NrbfTypes.h"

namespace gx {

struct StringList {
  static constexpr std::string_view ClassName =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";
  static constexpr bool IsValueType = false;
  static constexpr bool IsSystemClass = true;

  nrbf::StringArray _items;
  int32_t _size = 0;
  int32_t _version = 0;

  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("_items", s._items);
    v("_size", s._size);
    v("_version", s._version);
  }

  // Appends like the .NET list: capacity 4 at the first addition, doubled when full.
  void Add(std::string name);
  // The first `_size` names; a count beyond the array (a damaged file) stops at the array's end,
  // and null slots are left out.
  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const;
};

}  // namespace gx
