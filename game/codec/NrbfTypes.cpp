#include "game/codec/NrbfTypes.h"

#include <unordered_map>

namespace gx::nrbf {

namespace {
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TypeMap = std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>>;
TypeMap& Registry() {
  static TypeMap types;
  return types;
}
}  // namespace

// "List`1[[System.String, mscorlib, Version=...]]" -> "List`1[[System.String]]": each generic
// argument loses everything from its first comma, so the base library's name and version do not
// matter.
std::string NormalizeTypeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  int depth = 0;
  bool skipping = false;
  for (char c : name) {
    if (c == '[') {
      ++depth;
      skipping = false;
    } else if (c == ']') {
      --depth;
      skipping = false;
    } else if (c == ',' && depth >= 2) {
      skipping = true;
    }
    if (!skipping) out.push_back(c);
  }
  return out;
}

void RegisterType(const TypeInfo& type) { Registry().emplace(NormalizeTypeName(type.name), &type); }

const TypeInfo* FindType(std::string_view name) {
  const TypeMap& types = Registry();
  // Only generic names need normalising; the rest are looked up as they stand.
  auto it = name.find('[') == std::string_view::npos ? types.find(name) : types.find(NormalizeTypeName(name));
  return it == types.end() ? nullptr : it->second;
}

}  // namespace gx::nrbf
