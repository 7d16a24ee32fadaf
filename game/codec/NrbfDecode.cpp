/*
 * Keeps the state that the header's templates share while walking a graph: resolved classes,
 * member maps, the memory budget, the cycle guard and the first error. Begin sizes the tables from
 * the graph, so it must run after the graph is read and before any lookup. Known layouts survive
 * Begin, which lets later streams skip name matching.
 */
#include "game/codec/NrbfDecode.h"

#include "game/codec/NrbfWriter.h"
#include "game/codec/VersionDeserializationBinder.h"

namespace gx::nrbf {

void DecodeContext::Begin(const Limits& l) {
  limits = l;
  classes_.assign(graph.classes.size(), ClassCache{});
  active_.assign(graph.objects.size(), 0);
  maps_.clear();
  depth_ = 0;
  // The budget scales with the input: an allowance of 1000 plus 8 per byte gives a 100-byte stream
  // 1800.
  budget_ = l.memoryAllowance + graph.bytes.size() * l.memoryPerStreamByte;
  used_ = 0;
  error_.clear();
}

size_t DecodeContext::MemoryBytes() const {
  return classes_.capacity() * sizeof(ClassCache) + maps_.capacity() * sizeof(int32_t) + active_.capacity();
}

void DecodeContext::Release() {
  layouts_ = {};
  classes_ = {};
  maps_ = {};
  active_ = {};
}

void Decoder::Release() {
  // Assigned in place, because context_ holds a reference to this very object.
  graph_ = Graph{};
  context_.Release();
}

Decoder& ThreadDecoder() {
  // One per thread, so decoding needs no lock.
  thread_local Decoder decoder;
  return decoder;
}

void TrimThreadDecoder() {
  // About what a handful of slime files need; a phone should not keep a long stream's tables.
  constexpr size_t kKeep = size_t{256} << 10;
  Decoder& d = ThreadDecoder();
  if (d.MemoryBytes() > kKeep) d.Release();
}

bool DecodeContext::Fail(std::string message) {
  // The first error wins, as callers may fail again while unwinding. Returning false lets them
  // write return Fail(...).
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
  // A separate flag, so that an unknown class, whose type is null, is also looked up only once.
  if (!cache.resolved) {
    const ClassInfo& info = graph.classes[o.classIndex];
    std::string_view library = info.libraryId == 0 ? kSystemLibrary : graph.LibraryName(info.libraryId);
    cache.type = VersionDeserializationBinder::BindToType(library, graph.TextOf(info.name));
    cache.resolved = true;
  }
  return cache.type;
}

// The cache is per class and ignores `type` after the first call, so pass the type TypeOf gave for
// the object.
uint32_t DecodeContext::MemberMap(const Object& o, const TypeInfo& type) {
  ClassCache& cache = classes_[o.classIndex];
  if (!cache.mapped) {
    const ClassInfo& info = graph.classes[o.classIndex];
    std::span<const MemberInfo> members = graph.MembersOf(info);
    cache.mapped = true;
    cache.map = uint32_t(maps_.size());
    // The member names of a class, as they stand in the stream: streams from the same writer
    // describe a class the same way, so a layout seen before needs no name comparisons.
    std::string_view names;
    if (!members.empty()) {
      const Text first = members.front().name, last = members.back().name;
      names = graph.TextOf({first.offset, last.offset + last.size - first.offset});
    }
    // The compared text begins inside the first name, so that name's length is checked separately.
    const size_t firstSize = members.empty() ? 0 : members.front().name.size;
    for (const KnownLayout& k : layouts_) {
      if (k.type == &type && k.memberCount == members.size() && k.firstSize == firstSize && k.names == names) {
        maps_.insert(maps_.end(), k.map.begin(), k.map.end());
        return cache.map;
      }
    }
    for (size_t i = 0; i < type.members.size(); ++i) {
      int32_t found = -1;
      // Streams usually hold the members in our order, so look at the same place first.
      if (i < members.size() && graph.TextOf(members[i].name) == type.members[i].name) {
        found = int32_t(i);
      } else {
        // Record members A, B against stream members B, A give the map 1, 0.
        for (size_t m = 0; m < members.size(); ++m) {
          if (graph.TextOf(members[m].name) == type.members[i].name) {
            found = int32_t(m);
            break;
          }
        }
      }
      // A missing member still takes a slot, since MemberIndex counts by record member.
      maps_.push_back(found);
    }
    // The names are copied because the graph's bytes are let go after each decode.
    if (layouts_.size() < kMaxLayouts && names.size() <= kMaxLayoutBytes)
      layouts_.push_back({&type, members.size(), firstSize, std::string(names),
                          std::vector<int32_t>(maps_.begin() + cache.map, maps_.end())});
  }
  return cache.map;
}

bool DecodeContext::Enter(uint32_t objectIndex, std::string_view className) {
  // Only an object still being decoded counts as a cycle; one shared by two siblings is decoded
  // twice. A failed Enter marks nothing, so it must not be paired with Leave.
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
