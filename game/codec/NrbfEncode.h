// Encoding our records as a stream. Like the .NET formatter: value types stand inline; other objects
// get an id where they are referred to and their records follow, in the order they were first met;
// equal strings and equal version arrays are written once and referred to afterwards.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/codec/NrbfTypes.h"
#include "game/codec/NrbfWriter.h"

namespace gx::nrbf {

class EncodeContext {
 public:
  explicit EncodeContext(std::string_view library) : w(library) {}
  Writer w;

  // An object whose record is written once the current one is complete.
  template <class T, auto Write>
  void Later(const T& object, int32_t id) {
    pending_.push_back({&Thunk<T, Write>, &object, id});
  }
  void WritePending() {
    for (size_t i = 0; i < pending_.size(); ++i) {
      Pending p = pending_[i];
      p.write(*this, p.object, p.id);
    }
  }
  // The id of the version array with these bytes; `added` tells whether it is new.
  int32_t VersionId(const std::array<uint8_t, 3>& v, bool& added) {
    uint32_t key = uint32_t(v[0]) << 16 | uint32_t(v[1]) << 8 | v[2];
    auto [it, inserted] = versions_.try_emplace(key, 0);
    if (inserted) it->second = w.NewId();
    added = inserted;
    return it->second;
  }

 private:
  template <class T, auto Write>
  static void Thunk(EncodeContext& c, const void* object, int32_t id) {
    Write(c, *static_cast<const T*>(object), id);
  }
  struct Pending {
    void (*write)(EncodeContext&, const void*, int32_t);
    const void* object;
    int32_t id;
  };
  std::vector<Pending> pending_;
  std::unordered_map<uint32_t, int32_t> versions_;
};

template <class F>
void EncodeValue(EncodeContext& c, const F& value);

template <class T>
void EncodeRecord(EncodeContext& c, const T& object, int32_t id) {
  c.w.ClassRecord(TypeInfoOf<T>(), id);
  auto visit = [&](std::string_view, const auto& field) { EncodeValue(c, field); };
  T::Fields(object, visit);
}

inline void EncodeVersion(EncodeContext& c, const std::array<uint8_t, 3>& v, int32_t id) { c.w.ByteArray(id, v); }

template <class T>
void EncodeArray(EncodeContext& c, const std::vector<std::optional<T>>& items, int32_t id) {
  c.w.ClassArray(id, uint32_t(items.size()), T::ClassName);
  uint32_t nulls = 0;
  for (const std::optional<T>& item : items) {
    if (!item) {
      ++nulls;
      continue;
    }
    if (nulls) c.w.Nulls(nulls);
    nulls = 0;
    int32_t itemId = c.w.NewId();
    c.Later<T, &EncodeRecord<T>>(*item, itemId);
    c.w.Reference(itemId);
  }
  if (nulls) c.w.Nulls(nulls);
}

inline void EncodeStrings(EncodeContext& c, const StringArray& items, int32_t id) {
  c.w.StringArrayRecord(id, uint32_t(items.size()));
  uint32_t nulls = 0;
  for (const std::optional<std::string>& item : items) {
    if (!item) {
      ++nulls;
      continue;
    }
    if (nulls) c.w.Nulls(nulls);
    nulls = 0;
    c.w.StringValue(*item);
  }
  if (nulls) c.w.Nulls(nulls);
}

template <class F>
void EncodeValue(EncodeContext& c, const F& value) {
  if constexpr (std::is_same_v<F, float>) {
    c.w.F32(value);
  } else if constexpr (std::is_same_v<F, int32_t>) {
    c.w.I32(value);
  } else if constexpr (std::is_same_v<F, bool>) {
    c.w.Bool(value);
  } else if constexpr (std::is_same_v<F, std::string>) {
    c.w.StringValue(value);
  } else if constexpr (std::is_same_v<F, VersionTriple>) {
    if (!value) return c.w.Null();
    bool added = false;
    int32_t id = c.VersionId(*value, added);
    if (added) c.Later<std::array<uint8_t, 3>, &EncodeVersion>(*value, id);
    c.w.Reference(id);
  } else if constexpr (std::is_same_v<F, StringArray>) {
    int32_t id = c.w.NewId();
    c.Later<StringArray, &EncodeStrings>(value, id);
    c.w.Reference(id);
  } else if constexpr (EnumRecord<F>) {
    c.w.ClassRecord(EnumTypeInfo<F>(), c.w.NewId());
    c.w.I32(int32_t(value));
  } else if constexpr (Record<F>) {
    int32_t id = c.w.NewId();
    if constexpr (F::IsValueType) {
      EncodeRecord(c, value, id);
    } else {
      c.Later<F, &EncodeRecord<F>>(value, id);
      c.w.Reference(id);
    }
  } else if constexpr (IsOptionalT<F>::value && Record<typename IsOptionalT<F>::Inner>) {
    using T = typename IsOptionalT<F>::Inner;
    if (!value) return c.w.Null();
    int32_t id = c.w.NewId();
    c.Later<T, &EncodeRecord<T>>(*value, id);
    c.w.Reference(id);
  } else {
    using T = typename IsOptionalT<typename IsOptionalT<F>::Inner::value_type>::Inner;
    if (!value) return c.w.Null();
    int32_t id = c.w.NewId();
    c.Later<std::vector<std::optional<T>>, &EncodeArray<T>>(*value, id);
    c.w.Reference(id);
  }
}

// A whole stream whose root is `root`. Strings are referred to while writing: `root` must stay
// unchanged until this returns.
template <class T>
std::vector<uint8_t> Encode(const T& root, std::string_view library = kGameLibrary) {
  EncodeContext c(library);
  int32_t rootId = c.w.NewId();
  c.w.Header(rootId);
  EncodeRecord(c, root, rootId);
  c.WritePending();
  c.w.End();
  return c.w.Take();
}

}  // namespace gx::nrbf
