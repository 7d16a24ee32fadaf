// Constants of the binary object serialisation format [MS-NRBF]: record kinds, member type kinds,
// primitive types, and the limits our reader holds any stream to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gx::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : uint8_t { Single = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3 };

// Fixed size in bytes of a primitive value; 0 for the variable-length ones (Char, Decimal, String)
// and for values that are not primitive types at all.
constexpr size_t PrimitiveSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
  }
}

// True for the types that may stand as a primitive member or array element.
constexpr bool IsValuePrimitive(PrimitiveType t) {
  return PrimitiveSize(t) > 0 || t == PrimitiveType::Char || t == PrimitiveType::Decimal;
}

std::string_view PrimitiveName(PrimitiveType t);

// Limits for streams from outside. A slime file is a few kilobytes; these leave ample room for
// streams of many records while keeping a hostile stream from asking for absurd amounts.
struct Limits {
  size_t maxStreamBytes = size_t{256} << 20;
  size_t maxStringBytes = size_t{1} << 20;
  uint32_t maxMembers = 4096;
  uint32_t maxArrayLength = uint32_t{1} << 24;
  uint32_t maxDepth = 64;
  // Memory the decoded graph may take beyond the stream itself: a fixed allowance plus this many
  // bytes per stream byte.
  size_t memoryAllowance = size_t{1} << 20;
  size_t memoryPerStreamByte = 4;
};

}  // namespace gx::nrbf
