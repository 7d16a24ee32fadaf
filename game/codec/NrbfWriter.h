// Writes [MS-NRBF] records in the shape the standard .NET formatter gives them: one library record
// before the first class of the game's library, a class's full description at its first object and
// a reference to it afterwards, each distinct string written once and referred to after that.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/codec/NrbfFormat.h"
#include "game/codec/NrbfTypes.h"

namespace gx::nrbf {

// The library our records are written under (readers ignore it).
inline constexpr std::string_view kGameLibrary = "Gloopix";
// The base library that system classes are resolved in.
inline constexpr std::string_view kSystemLibrary = "mscorlib";

class Writer {
 public:
  explicit Writer(std::string_view libraryName = kGameLibrary) : library_(libraryName) {}

  int32_t NewId() { return nextId_++; }

  void Header(int32_t rootId);
  void End() { U8(uint8_t(RecordType::MessageEnd)); }

  void U8(uint8_t v) { out_.push_back(v); }
  void I32(int32_t v);
  void F32(float v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void LengthPrefixed(std::string_view s);

  void Null() { U8(uint8_t(RecordType::ObjectNull)); }
  void Nulls(uint32_t count);  // a run of array elements
  void Reference(int32_t id);
  // A string member or element: a reference when an equal string was written before.
  void StringValue(std::string_view s);

  // Opens the record of an object of `type`; its member values follow.
  void ClassRecord(const TypeInfo& type, int32_t id);
  void ByteArray(int32_t id, std::span<const uint8_t> bytes);
  void ClassArray(int32_t id, uint32_t length, std::string_view elementClass);
  void StringArrayRecord(int32_t id, uint32_t length);

  const std::vector<uint8_t>& bytes() const { return out_; }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  int32_t LibraryId();

  std::string library_;
  std::vector<uint8_t> out_;
  int32_t nextId_ = 1;
  int32_t libraryId_ = 0;
  std::unordered_map<std::string_view, int32_t> strings_;
  std::unordered_map<const TypeInfo*, int32_t> classIds_;
};

}  // namespace gx::nrbf
