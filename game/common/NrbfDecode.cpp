/*
 * Carries the state of one decoding pass over a parsed graph: first error, memory charged, nesting
 * depth and a per-class cache. TypeOf binds a class once, and MemberMap then matches that type's
 * members to the stream's by name. Enter and Leave bracket an object, and Leave belongs only after
 * an Enter that succeeded.
 */
#include "game/common/NrbfDecode.h"

#include "game/common/NrbfWriter.h"
#include "game/common/VersionDeserializationBinder.h"

namespace gx::nrbf {

DecodeContext::DecodeContext(const Graph& g, const Limits& l)
    : graph(g), limits(l), classes_(g.classes.size()), active_(g.objects.size()),
      budget_(l.memoryAllowance + g.bytes.size() * l.memoryPerStreamByte) {
  maps_.reserve(256);
}

bool DecodeContext::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
  return false;
}

bool DecodeContext::Charge(size_t bytes) {
  if (used_ + bytes > budget_) return Fail("stream decodes to more data than its size allows");
  used_ += bytes;
  return true;
}

const TypeInfo* DecodeContext::TypeOf(const Object& o) {
  if (o.kind != ObjectKind::Class) return nullptr;
  ClassCache& cache = classes_[o.classIndex];
  if (!cache.resolved) {
    const ClassInfo& info = graph.classes[o.classIndex];
    std::string_view library = info.libraryId == 0 ? kSystemLibrary : graph.LibraryName(info.libraryId);
    cache.type = VersionDeserializationBinder::BindToType(library, graph.TextOf(info.name));
    // Set whatever the binder returned, so a null result is cached too.
    cache.resolved = true;
  }
  return cache.type;
}

uint32_t DecodeContext::MemberMap(const Object& o, const TypeInfo& type) {
  ClassCache& cache = classes_[o.classIndex];
  if (!cache.mapped) {
    const ClassInfo& info = graph.classes[o.classIndex];
    std::span<const MemberInfo> members = graph.MembersOf(info);
    cache.mapped = true;
    // An offset, not a pointer, because maps_ can reallocate as later classes append. Entry i from
    // here is the stream position of type.members[i], or -1 when the stream lacks it.
    cache.map = uint32_t(maps_.size());
    for (size_t i = 0; i < type.members.size(); ++i) {
      int32_t found = -1;
      // Streams usually hold the members in our order, so look at the same place first.
      if (i < members.size() && graph.TextOf(members[i].name) == type.members[i].name) {
        found = int32_t(i);
      } else {
        for (size_t m = 0; m < members.size(); ++m) {
          if (graph.TextOf(members[m].name) == type.members[i].name) {
            found = int32_t(m);
            break;
          }
        }
      }
      maps_.push_back(found);
    }
  }
  return cache.map;
}

bool DecodeContext::Enter(uint32_t objectIndex, std::string_view className) {
  // Only objects on the current path are marked: one may appear twice side by side, but not inside
  // itself.
  if (active_[objectIndex]) return Fail("object of class '" + std::string(className) + "' contains itself");
  if (depth_ >= limits.maxDepth) return Fail("objects nested too deeply");
  active_[objectIndex] = 1;
  ++depth_;
  return true;
}

void DecodeContext::Leave(uint32_t objectIndex) {
  active_[objectIndex] = 0;
  --depth_;
}

}  // namespace gx::nrbf
