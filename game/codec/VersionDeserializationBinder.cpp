/*
 * Resolves a stream's class through the type registry; the library name must be non-empty but is
 * otherwise ignored.
 */
#include "game/codec/VersionDeserializationBinder.h"

namespace gx {

const nrbf::TypeInfo* VersionDeserializationBinder::BindToType(std::string_view assemblyName,
                                                               std::string_view typeName) {
  if (assemblyName.empty() || typeName.empty()) return nullptr;
  return nrbf::FindType(typeName);
}

}  // namespace gx
