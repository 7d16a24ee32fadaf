// The object graph of one decoded [MS-NRBF] stream, kept compact: texts and primitive values are
// offsets into the stream's bytes (which must outlive the graph), member values are 8 bytes each,
// and every object, class description and member description sits in one flat table.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/codec/NrbfFormat.h"
#include "game/codec/NrbfIdTable.h"

namespace gx::nrbf {

// A UTF-8 text inside the stream.
struct Text {
  uint32_t offset = 0;
  uint32_t size = 0;
};

enum class ValueKind : uint8_t { Null, Primitive, Object, Reference };

// A member or array element. Primitive: `payload` is the offset of the value in the stream and
// `type` its primitive type. Object: `payload` is an index into Graph::objects. Reference only
// exists while reading: `payload` is the object id, resolved to an Object once the stream ends.
struct Value {
  ValueKind kind = ValueKind::Null;
  PrimitiveType type = PrimitiveType::None;
  uint32_t payload = 0;
};

struct MemberInfo {
  Text name;
  BinaryType binaryType = BinaryType::Object;     // Object when the record carries no member types
  PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
  Text className;                                 // for Class and SystemClass
  int32_t libraryId = 0;                          // for Class
};

struct ClassInfo {
  Text name;
  int32_t libraryId = 0;  // 0 for system classes
  uint32_t firstMember = 0;
  uint32_t memberCount = 0;
};

enum class ObjectKind : uint8_t { Class, String, PrimitiveArray, ObjectArray };

struct Object {
  ObjectKind kind = ObjectKind::Class;
  PrimitiveType elementType = PrimitiveType::None;    // PrimitiveArray
  BinaryType elementBinaryType = BinaryType::Object;  // ObjectArray
  uint32_t classIndex = 0;                            // Class: into Graph::classes
  uint32_t first = 0;  // Class, ObjectArray: first value; String, PrimitiveArray: stream offset
  uint32_t count = 0;  // members, elements, or text bytes
};

struct Library {
  int32_t id = 0;
  Text name;
};

struct Graph {
  std::span<const uint8_t> bytes;
  std::vector<Object> objects;
  std::vector<Value> values;
  std::vector<ClassInfo> classes;
  std::vector<MemberInfo> members;
  std::vector<Library> libraries;
  IdTable objectIds;  // object id -> index into objects
  IdTable classIds;   // id of the record that described a class -> index into classes
  uint32_t root = 0;

  // Member descriptions met in earlier streams read into this graph (their bytes, and the members
  // they gave with offsets from their start); Clear() keeps them. A few short ones only.
  struct KnownMembers {
    uint32_t count = 0;
    bool withTypes = false;
    size_t longestName = 0;
    std::string bytes;
    std::vector<MemberInfo> members;
  };
  static constexpr size_t kKnownMembersCount = 32;
  static constexpr size_t kKnownMembersBytes = 2048;
  std::vector<KnownMembers> knownMembers;
  size_t nextKnownMembers = 0;

  std::string_view TextOf(Text t) const { return {reinterpret_cast<const char*>(bytes.data()) + t.offset, t.size}; }
  std::string_view LibraryName(int32_t libraryId) const;

  template <class T>
  T Primitive(const Value& v) const {
    T out{};
    std::memcpy(&out, bytes.data() + v.payload, sizeof(T));
    return out;
  }
  std::span<const Value> ValuesOf(const Object& o) const { return {values.data() + o.first, o.count}; }
  std::span<const MemberInfo> MembersOf(const ClassInfo& c) const {
    return {members.data() + c.firstMember, c.memberCount};
  }
  size_t MemoryBytes() const;
  size_t KnownMembersBytes() const;
  // Empties the graph for the next stream, keeping the tables' memory.
  void Clear();
};

}  // namespace gx::nrbf
