// Hand-made streams for tests: the writer's primitives plus shorthand for the records we need.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/codec/NrbfWriter.h"

namespace gx::test {

// Each method appends one piece to the inherited writer's bytes and returns *this, so a stream is
// written as one chain. No method here checks ids, counts or order, which is what lets tests write
// malformed streams on purpose.
class StreamBuilder : public nrbf::Writer {
 public:
  using Member = std::pair<std::string_view, nrbf::PrimitiveType>;  // None: a String member

  // The root must be the id of an object written later in the chain; with the default, the main
  // object takes id 1.
  StreamBuilder& Start(int32_t root = 1) {
    Header(root);
    return *this;
  }
  StreamBuilder& Library(int32_t id, std::string_view name = "Whatever, Version=9.9.9.9") {
    U8(uint8_t(nrbf::RecordType::BinaryLibrary));
    I32(id);
    LengthPrefixed(name);
    return *this;
  }
  // A class record with primitive and string members; the values must follow.
  StreamBuilder& Class(int32_t id, std::string_view name, std::initializer_list<Member> members, int32_t library) {
    U8(uint8_t(nrbf::RecordType::ClassWithMembersAndTypes));
    I32(id);
    LengthPrefixed(name);
    I32(int32_t(members.size()));
    // Names, type bytes and extra type info go out as three separate runs. For {"extra", Int32}
    // and {"label", None} that is both names, then Primitive and String, then one Int32 byte,
    // since a String member has no extra info.
    for (const Member& m : members) LengthPrefixed(m.first);
    for (const Member& m : members)
      U8(uint8_t(m.second == nrbf::PrimitiveType::None ? nrbf::BinaryType::String : nrbf::BinaryType::Primitive));
    for (const Member& m : members)
      if (m.second != nrbf::PrimitiveType::None) U8(uint8_t(m.second));
    I32(library);
    return *this;
  }
  StreamBuilder& String(int32_t id, std::string_view s) {
    U8(uint8_t(nrbf::RecordType::BinaryObjectString));
    I32(id);
    LengthPrefixed(s);
    return *this;
  }
  StreamBuilder& Int(int32_t v) {
    I32(v);
    return *this;
  }
  StreamBuilder& Byte(uint8_t v) {
    U8(v);
    return *this;
  }
  StreamBuilder& Float(float v) {
    F32(v);
    return *this;
  }
  StreamBuilder& Ref(int32_t id) {
    Reference(id);
    return *this;
  }
  StreamBuilder& Finish() {
    End();
    return *this;
  }
};

}  // namespace gx::test
