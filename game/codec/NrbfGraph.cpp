/*
 * Library name lookup, reset and memory accounting for the decoded graph; sizes are counted by
 * capacity, because Clear() empties the tables without giving their memory back.
 */
#include "game/codec/NrbfGraph.h"

namespace gx::nrbf {

std::string_view Graph::LibraryName(int32_t libraryId) const {
  for (const Library& l : libraries)
    if (l.id == libraryId) return TextOf(l.name);
  // An unknown id gives an empty view; so does 0, the id of system classes, since the reader
  // admits no library under 0.
  return {};
}

void Graph::Clear() {
  bytes = {};
  objects.clear();
  values.clear();
  classes.clear();
  members.clear();
  libraries.clear();
  objectIds.Clear();
  classIds.Clear();
  root = 0;
}

size_t Graph::KnownMembersBytes() const {
  size_t n = knownMembers.capacity() * sizeof(KnownMembers);
  for (const KnownMembers& k : knownMembers) n += k.bytes.capacity() + k.members.capacity() * sizeof(MemberInfo);
  return n;
}

size_t Graph::MemoryBytes() const {
  return objects.capacity() * sizeof(Object) + values.capacity() * sizeof(Value) +
         classes.capacity() * sizeof(ClassInfo) + members.capacity() * sizeof(MemberInfo) +
         libraries.capacity() * sizeof(Library) + objectIds.MemoryBytes() + classIds.MemoryBytes() +
         KnownMembersBytes();
}

}  // namespace gx::nrbf
