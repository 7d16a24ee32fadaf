/*
 * Finds a library's name by id, empty for an unknown id, and totals the graph's table memory from
 * capacities, so reserved but unused room counts too.
 */
#include "game/common/NrbfGraph.h"

namespace gx::nrbf {

std::string_view Graph::LibraryName(int32_t libraryId) const {
  for (const Library& l : libraries)
    if (l.id == libraryId) return TextOf(l.name);
  return {};
}

size_t Graph::MemoryBytes() const {
  return objects.capacity() * sizeof(Object) + values.capacity() * sizeof(Value) +
         classes.capacity() * sizeof(ClassInfo) + members.capacity() * sizeof(MemberInfo) +
         libraries.capacity() * sizeof(Library) + objectIds.MemoryBytes() + classIds.MemoryBytes();
}

}  // namespace gx::nrbf
