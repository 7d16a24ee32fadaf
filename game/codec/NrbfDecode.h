// Decoding a stream into our records: the graph is read first (NrbfReader), then walked from the
// root, each class resolved by name through VersionDeserializationBinder and each member matched by
// name. A member the record lacks is skipped; a field the stream lacks keeps its zero value.
#pragma once

#include <cstring>
#include <span>
#include <string>

#include "game/codec/NrbfGraph.h"
#include "game/codec/NrbfReader.h"
#include "game/codec/NrbfTypes.h"

namespace gx::nrbf {

class DecodeContext {
 public:
  explicit DecodeContext(const Graph& g) : graph(g) {}
  DecodeContext(const DecodeContext&) = delete;
  DecodeContext& operator=(const DecodeContext&) = delete;

  // Starts on the graph as it now stands, keeping the tables' memory from the last stream.
  void Begin(const Limits& limits);
  size_t MemoryBytes() const;
  void Release();

  const Graph& graph;
  Limits limits;

  bool Fail(std::string message);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Memory the decoded records take, charged against the same kind of allowance as the graph.
  bool Charge(size_t bytes);

  // The record type an object's class resolves to (none for unknown classes and non-class objects).
  const TypeInfo* TypeOf(const Object& o);
  // For each member of `type`, in order, the index of the stream member of that name, or -1:
  // MemberIndex(MemberMap(o, type), i). The map is an offset, as the table may grow meanwhile.
  uint32_t MemberMap(const Object& o, const TypeInfo& type);
  int32_t MemberIndex(uint32_t map, size_t i) const { return maps_[map + i]; }
  // Guards against cycles and deep nesting while an object is being decoded.
  bool Enter(uint32_t objectIndex, std::string_view className);
  void Leave(uint32_t objectIndex);

 private:
  struct ClassCache {
    bool resolved = false;
    bool mapped = false;
    const TypeInfo* type = nullptr;
    uint32_t map = 0;
  };
  // Member maps kept from earlier streams, a few only: a stream cannot make the list grow much.
  struct KnownLayout {
    const TypeInfo* type = nullptr;
    size_t memberCount = 0;
    size_t firstSize = 0;
    std::string names;
    std::vector<int32_t> map;
  };
  static constexpr size_t kMaxLayouts = 32;
  static constexpr size_t kMaxLayoutBytes = 2048;
  std::vector<KnownLayout> layouts_;
  std::vector<ClassCache> classes_;
  std::vector<int32_t> maps_;
  std::vector<uint8_t> active_;
  uint32_t depth_ = 0;
  size_t budget_ = 0;
  size_t used_ = 0;
  std::string error_;
};

template <class F>
bool DecodeValue(DecodeContext& c, const Value& v, std::string_view name, F& out);

// A record as the stream leaves it before its members are set: records with initial values for
// new objects provide `Zeroed()`, because a decoded field the stream lacks must stay zero.
template <class T>
T NewDecoded() {
  if constexpr (requires { T::Zeroed(); })
    return T::Zeroed();
  else
    return T{};
}

template <class T>
bool DecodeRecord(DecodeContext& c, uint32_t index, T& out) {
  const Graph& g = c.graph;
  const Object& o = g.objects[index];
  const TypeInfo& expected = TypeInfoOf<T>();
  const TypeInfo* actual = c.TypeOf(o);
  if (actual != &expected) {
    std::string found = o.kind == ObjectKind::Class ? std::string(g.TextOf(g.classes[o.classIndex].name)) : "no class";
    return c.Fail("expected an object of class '" + std::string(expected.name) + "', found '" + found + "'");
  }
  if (!c.Enter(index, expected.name)) return false;
  const uint32_t map = c.MemberMap(o, expected);
  size_t i = 0;
  auto visit = [&](std::string_view name, auto& field) {
    int32_t m = c.MemberIndex(map, i++);
    if (m < 0 || c.failed()) return;
    DecodeValue(c, g.values[o.first + uint32_t(m)], name, field);
  };
  T::Fields(out, visit);
  c.Leave(index);
  return !c.failed();
}

inline bool WrongType(DecodeContext& c, std::string_view name, std::string_view want) {
  return c.Fail("member '" + std::string(name) + "' is not " + std::string(want));
}

template <class F>
bool DecodeValue(DecodeContext& c, const Value& v, std::string_view name, F& out) {
  const Graph& g = c.graph;
  const Object* o = v.kind == ValueKind::Object ? &g.objects[v.payload] : nullptr;
  if constexpr (std::is_same_v<F, float> || std::is_same_v<F, int32_t>) {
    constexpr PrimitiveType want = std::is_same_v<F, float> ? PrimitiveType::Single : PrimitiveType::Int32;
    if (v.kind != ValueKind::Primitive || v.type != want) return WrongType(c, name, PrimitiveName(want));
    out = g.Primitive<F>(v);
  } else if constexpr (std::is_same_v<F, bool>) {
    if (v.kind != ValueKind::Primitive || v.type != PrimitiveType::Boolean) return WrongType(c, name, "Boolean");
    out = g.Primitive<uint8_t>(v) != 0;
  } else if constexpr (std::is_same_v<F, std::string>) {
    out.clear();
    if (v.kind == ValueKind::Null) return true;
    if (!o || o->kind != ObjectKind::String) return WrongType(c, name, "a string");
    if (!c.Charge(o->count)) return false;
    out.assign(g.TextOf({o->first, o->count}));
  } else if constexpr (std::is_same_v<F, VersionTriple>) {
    out.reset();
    if (v.kind == ValueKind::Null) return true;
    if (!o || o->kind != ObjectKind::PrimitiveArray || o->elementType != PrimitiveType::Byte || o->count != 3)
      return WrongType(c, name, "an array of three bytes");
    out.emplace();
    std::memcpy(out->data(), g.bytes.data() + o->first, 3);
  } else if constexpr (std::is_same_v<F, StringArray>) {
    out.clear();
    if (v.kind == ValueKind::Null) return true;
    if (!o || o->kind != ObjectKind::ObjectArray) return WrongType(c, name, "an array of strings");
    if (!c.Charge(o->count * sizeof(std::optional<std::string>))) return false;
    out.resize(o->count);
    for (uint32_t i = 0; i < o->count; ++i) {
      const Value& e = g.values[o->first + i];
      if (e.kind == ValueKind::Null) continue;
      out[i].emplace();
      if (!DecodeValue(c, e, name, *out[i])) return false;
    }
  } else if constexpr (EnumRecord<F>) {
    if (v.kind == ValueKind::Primitive && v.type == PrimitiveType::Int32) {
      out = F(g.Primitive<int32_t>(v));
      return true;
    }
    if (!o || c.TypeOf(*o) != &EnumTypeInfo<F>()) return WrongType(c, name, NrbfClassName(F{}));
    int32_t m = c.MemberIndex(c.MemberMap(*o, EnumTypeInfo<F>()), 0);
    if (m < 0) return true;
    int32_t raw = 0;
    if (!DecodeValue(c, g.values[o->first + uint32_t(m)], "value__", raw)) return false;
    out = F(raw);
  } else if constexpr (Record<F>) {
    out = NewDecoded<F>();
    if (v.kind == ValueKind::Null) return true;
    if (!o) return WrongType(c, name, F::ClassName);
    return DecodeRecord(c, v.payload, out);
  } else if constexpr (IsOptionalT<F>::value && Record<typename IsOptionalT<F>::Inner>) {
    using T = typename IsOptionalT<F>::Inner;
    out.reset();
    if (v.kind == ValueKind::Null) return true;
    if (!o) return WrongType(c, name, T::ClassName);
    if (!c.Charge(sizeof(T))) return false;
    return DecodeRecord(c, v.payload, out.emplace(NewDecoded<T>()));
  } else {
    // RecordArray<T>
    using T = typename IsOptionalT<typename IsOptionalT<F>::Inner::value_type>::Inner;
    out.reset();
    if (v.kind == ValueKind::Null) return true;
    if (!o || o->kind != ObjectKind::ObjectArray) return WrongType(c, name, std::string(T::ClassName) + "[]");
    if (!c.Charge(o->count * sizeof(std::optional<T>))) return false;
    auto& items = out.emplace(o->count);
    for (uint32_t i = 0; i < o->count; ++i) {
      const Value& e = g.values[o->first + i];
      if (e.kind == ValueKind::Null) continue;
      if (e.kind != ValueKind::Object) return WrongType(c, name, T::ClassName);
      if (!DecodeRecord(c, e.payload, items[i].emplace(NewDecoded<T>()))) return false;
    }
  }
  return true;
}

// Decodes stream after stream, keeping its tables' memory from one to the next, so that a run of
// decodes allocates little beyond the records themselves.
class Decoder {
 public:
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Decodes a whole stream whose root must be a T. On failure `error` says why and `out` is unusable.
  template <class T>
  bool Decode(std::span<const uint8_t> bytes, T& out, std::string& error, const Limits& limits = {}) {
    TypeInfoOf<T>();  // makes T and every record type it holds known to the binder
    ReadResult read = ReadGraph(bytes, graph_, limits);
    bool ok = read.ok;
    if (!ok) {
      error = read.error;
    } else {
      context_.Begin(limits);
      out = NewDecoded<T>();
      ok = DecodeRecord(context_, graph_.root, out);
      if (!ok) error = context_.error();
    }
    graph_.bytes = {};
    return ok;
  }

  size_t MemoryBytes() const { return graph_.MemoryBytes() + context_.MemoryBytes(); }
  // Gives back the memory kept for the next stream.
  void Release();

 private:
  Graph graph_;
  DecodeContext context_{graph_};
};

// The decoder of the calling thread. It keeps only modest tables between calls (those of a few
// slime files); what a long stream needed is given back once it is decoded.
Decoder& ThreadDecoder();
void TrimThreadDecoder();

template <class T>
bool Decode(std::span<const uint8_t> bytes, T& out, std::string& error, const Limits& limits = {}) {
  bool ok = ThreadDecoder().Decode(bytes, out, error, limits);
  TrimThreadDecoder();
  return ok;
}

}  // namespace gx::nrbf
