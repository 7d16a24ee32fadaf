// How our C++ records are described to the [MS-NRBF] reader and writer. A record type lists its
// members once, in stream order, in a static `Fields(self, visit)` that calls `visit(name, field)`
// for each; from it TypeInfoOf<T>() derives the table of (member name, member type) that the
// writer emits and the reader maps by name.
//
// A record type provides:
//   static constexpr std::string_view ClassName;        // the class name streams use
//   static constexpr bool IsValueType;                  // stored inline, never shared or null
//   static constexpr bool IsSystemClass = false;        // optional: a class of the base library
//   template <class Self, class V> static void Fields(Self& self, V& visit);
// Field types: float, int32_t, bool, std::string (null reads as empty), VersionTriple (a byte
// array), a value-type record, std::optional<record> (by reference, may be null),
// RecordArray<record> (a class array, may be null), StringArray (an array of strings), and enums
// that declare their class name with `std::string_view NrbfClassName(E)` (found by lookup).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/codec/NrbfFormat.h"

namespace gx::nrbf {

using VersionTriple = std::optional<std::array<uint8_t, 3>>;
template <class T>
using RecordArray = std::optional<std::vector<std::optional<T>>>;
using StringArray = std::vector<std::optional<std::string>>;

struct TypeInfo;

struct MemberSchema {
  std::string_view name;
  BinaryType binaryType = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;  // Class and SystemClass members
};

struct TypeInfo {
  std::string_view name;
  bool valueType = false;
  bool systemClass = false;
  std::vector<MemberSchema> members;
};

// Every type described so far, by name (generic arguments without their library qualifiers).
void RegisterType(const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);
std::string NormalizeTypeName(std::string_view name);

template <class T>
concept Record = requires {
  { T::ClassName } -> std::convertible_to<std::string_view>;
  { T::IsValueType } -> std::convertible_to<bool>;
};

template <class E>
concept EnumRecord = std::is_enum_v<E> && requires(E e) {
  { NrbfClassName(e) } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr bool IsSystemClass() {
  if constexpr (requires { T::IsSystemClass; }) return T::IsSystemClass;
  return false;
}

template <class T>
const TypeInfo& TypeInfoOf();

template <EnumRecord E>
const TypeInfo& EnumTypeInfo() {
  static const TypeInfo info{
      NrbfClassName(E{}), true, false, {{"value__", BinaryType::Primitive, PrimitiveType::Int32, {}}}};
  static const bool registered = (RegisterType(info), true);
  (void)registered;
  return info;
}

template <class T>
struct IsOptionalT : std::false_type {};
template <class T>
struct IsOptionalT<std::optional<T>> : std::true_type {
  using Inner = T;
};

// The member type of a field of C++ type F.
template <class F>
MemberSchema MemberOf(std::string_view name) {
  if constexpr (std::is_same_v<F, float>) {
    return {name, BinaryType::Primitive, PrimitiveType::Single, {}};
  } else if constexpr (std::is_same_v<F, int32_t>) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32, {}};
  } else if constexpr (std::is_same_v<F, bool>) {
    return {name, BinaryType::Primitive, PrimitiveType::Boolean, {}};
  } else if constexpr (std::is_same_v<F, std::string>) {
    return {name, BinaryType::String, PrimitiveType::None, {}};
  } else if constexpr (std::is_same_v<F, VersionTriple>) {
    return {name, BinaryType::PrimitiveArray, PrimitiveType::Byte, {}};
  } else if constexpr (std::is_same_v<F, StringArray>) {
    return {name, BinaryType::StringArray, PrimitiveType::None, {}};
  } else if constexpr (EnumRecord<F>) {
    EnumTypeInfo<F>();
    return {name, BinaryType::Class, PrimitiveType::None, std::string(NrbfClassName(F{}))};
  } else if constexpr (Record<F>) {
    TypeInfoOf<F>();
    return {name, IsSystemClass<F>() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
            std::string(F::ClassName)};
  } else if constexpr (IsOptionalT<F>::value) {
    using Inner = typename IsOptionalT<F>::Inner;
    if constexpr (Record<Inner>) {
      return MemberOf<Inner>(name);
    } else {
      // RecordArray<T>: std::optional<std::vector<std::optional<T>>>
      using Element = typename IsOptionalT<typename Inner::value_type>::Inner;
      static_assert(Record<Element>, "unsupported optional field type");
      TypeInfoOf<Element>();
      return {name, BinaryType::Class, PrimitiveType::None, std::string(Element::ClassName) + "[]"};
    }
  } else {
    static_assert(sizeof(F) == 0, "unsupported field type");
  }
}

struct SchemaVisitor {
  std::vector<MemberSchema>* members;
  template <class F>
  void operator()(std::string_view name, const F&) {
    members->push_back(MemberOf<F>(name));
  }
};

template <class T>
const TypeInfo& TypeInfoOf() {
  static_assert(Record<T>);
  static const TypeInfo info = [] {
    TypeInfo t{T::ClassName, T::IsValueType, IsSystemClass<T>(), {}};
    const T sample{};
    SchemaVisitor v{&t.members};
    T::Fields(sample, v);
    return t;
  }();
  static const bool registered = (RegisterType(info), true);
  (void)registered;
  return info;
}

}  // namespace gx::nrbf
