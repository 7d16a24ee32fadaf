/*
 * Appends records to one byte buffer, so the order of calls is the order of the stream: Header,
 * the records, then End. Callers pass in object ids, while strings and the library draw theirs
 * from the NewId counter. Tables of strings and types already written turn repeats into
 * references. ClassRecord, ClassArray and StringArrayRecord write only the head of a record; the
 * caller follows with the values it announces.
 */
#include "game/codec/NrbfWriter.h"

#include <cstring>

namespace gx::nrbf {

void Writer::Header(int32_t rootId) {
  U8(uint8_t(RecordType::SerializedStreamHeader));
  I32(rootId);
  I32(-1);  // header id, as the .NET formatter writes it
  I32(1);
  I32(0);
}

void Writer::I32(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  // Low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(u >> (8 * i)));
}

void Writer::F32(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  I32(static_cast<int32_t>(u));
}

// The length goes out seven bits a byte, low group first, the top bit set while more follow: 300
// gives AC 02. The body runs once even for an empty string, which still needs its 0 byte.
void Writer::LengthPrefixed(std::string_view s) {
  uint32_t n = uint32_t(s.size());
  do {
    uint8_t b = n & 0x7f;
    n >>= 7;
    U8(n ? b | 0x80 : b);
  } while (n);
  out_.insert(out_.end(), s.begin(), s.end());
}

void Writer::Nulls(uint32_t count) {
  if (count == 1) {
    Null();
  } else if (count < 256) {
    U8(uint8_t(RecordType::ObjectNullMultiple256));
    U8(uint8_t(count));
  } else {
    U8(uint8_t(RecordType::ObjectNullMultiple));
    I32(int32_t(count));
  }
}

void Writer::Reference(int32_t id) {
  U8(uint8_t(RecordType::MemberReference));
  I32(id);
}

void Writer::StringValue(std::string_view s) {
  // The key is a view of the caller's text, so that text must stay alive and unchanged while
  // strings are being written.
  auto [it, added] = strings_.try_emplace(s, 0);
  if (!added) {
    Reference(it->second);
    return;
  }
  it->second = NewId();
  U8(uint8_t(RecordType::BinaryObjectString));
  I32(it->second);
  LengthPrefixed(s);
}

int32_t Writer::LibraryId() {
  if (libraryId_ == 0) {
    libraryId_ = NewId();
    U8(uint8_t(RecordType::BinaryLibrary));
    I32(libraryId_);
    LengthPrefixed(library_);
  }
  return libraryId_;
}

void Writer::ClassRecord(const TypeInfo& type, int32_t id) {
  if (auto it = classIds_.find(&type); it != classIds_.end()) {
    U8(uint8_t(RecordType::ClassWithId));
    I32(id);
    I32(it->second);
    return;
  }
  // The first object's id also names the class description: if that is 5, a later object 9 writes
  // just 9 and 5.
  classIds_.emplace(&type, id);
  bool usesLibrary = !type.systemClass;
  for (const MemberSchema& m : type.members) usesLibrary |= m.binaryType == BinaryType::Class;
  // LibraryId may append a record of its own, so it has to run before the first byte of this one.
  int32_t library = usesLibrary ? LibraryId() : 0;

  U8(uint8_t(type.systemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes));
  I32(id);
  LengthPrefixed(type.name);
  I32(int32_t(type.members.size()));
  for (const MemberSchema& m : type.members) LengthPrefixed(m.name);
  for (const MemberSchema& m : type.members) U8(uint8_t(m.binaryType));
  // Only these member types carry extra data; strings and string arrays add nothing here.
  for (const MemberSchema& m : type.members) {
    switch (m.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(uint8_t(m.primitive)); break;
      case BinaryType::SystemClass: LengthPrefixed(m.className); break;
      case BinaryType::Class:
        LengthPrefixed(m.className);
        I32(library);
        break;
      default: break;
    }
  }
  if (!type.systemClass) I32(library);
}

void Writer::ByteArray(int32_t id, std::span<const uint8_t> bytes) {
  U8(uint8_t(RecordType::ArraySinglePrimitive));
  I32(id);
  I32(int32_t(bytes.size()));
  U8(uint8_t(PrimitiveType::Byte));
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void Writer::ClassArray(int32_t id, uint32_t length, std::string_view elementClass) {
  int32_t library = LibraryId();
  U8(uint8_t(RecordType::BinaryArray));
  I32(id);
  U8(uint8_t(BinaryArrayType::Single));
  I32(1);
  I32(int32_t(length));
  U8(uint8_t(BinaryType::Class));
  LengthPrefixed(elementClass);
  I32(library);
}

void Writer::StringArrayRecord(int32_t id, uint32_t length) {
  U8(uint8_t(RecordType::ArraySingleString));
  I32(id);
  I32(int32_t(length));
}

}  // namespace gx::nrbf
