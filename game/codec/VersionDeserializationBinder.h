// Type resolution for every stream the game reads: a class is our record type of that name, whatever
// library (and library version) the stream says it came from.
#pragma once

#include <string_view>

#include "game/codec/NrbfTypes.h"

namespace gx {

class VersionDeserializationBinder {
 public:
  // No type when either name is empty or the game has no record type of that name.
  static const nrbf::TypeInfo* BindToType(std::string_view assemblyName, std::string_view typeName);
};

}  // namespace gx
