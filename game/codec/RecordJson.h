// Records as JSON, through the same member lists the stream format uses: keys are the member
// names in order, nested records are objects, version triples arrays of three numbers, absent
// records null. Floats are written in their shortest exact form (non-finite ones as the strings
// "NaN", "Infinity", "-Infinity"), so record -> JSON -> record loses nothing.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Json.h"
#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfTypes.h"

namespace gx {

// Declared ahead because it and WriteRecordJson call each other, which is how nested records of
// any depth are written.
template <class F>
void WriteJsonValue(JsonWriter& w, const F& value);

template <nrbf::Record T>
void WriteRecordJson(JsonWriter& w, const T& record) {
  w.BeginObject();
  // Named rather than passed inline, because Fields takes its visitor by non-const reference and a
  // temporary would not bind to it.
  auto visit = [&](std::string_view name, const auto& field) {
    w.Key(name);
    WriteJsonValue(w, field);
  };
  T::Fields(record, visit);
  w.EndObject();
}

// The record as a JSON document.
template <nrbf::Record T>
std::string RecordToJson(const T& record) {
  JsonWriter w;
  WriteRecordJson(w, record);
  return w.str() + "\n";
}

template <class F>
void WriteJsonValue(JsonWriter& w, const F& value) {
  if constexpr (std::is_same_v<F, float>) {
    if (std::isnan(value))
      w.Value("NaN");
    else if (std::isinf(value))
      w.Value(value > 0 ? "Infinity" : "-Infinity");
    else
      w.Value(value);
  } else if constexpr (std::is_same_v<F, int32_t>) {
    w.Value(int64_t{value});
  } else if constexpr (std::is_same_v<F, bool>) {
    w.Value(value);
  } else if constexpr (std::is_same_v<F, std::string>) {
    w.Value(std::string_view(value));
  } else if constexpr (std::is_same_v<F, nrbf::VersionTriple>) {
    if (!value) {
      w.Null();
      return;
    }
    w.BeginArray();
    for (uint8_t b : *value) w.Value(int64_t{b});
    w.EndArray();
  } else if constexpr (std::is_same_v<F, nrbf::StringArray>) {
    w.BeginArray();
    for (const auto& s : value) s ? (void)w.Value(std::string_view(*s)) : (void)w.Null();
    w.EndArray();
  } else if constexpr (nrbf::EnumRecord<F>) {
    w.Value(int64_t{int32_t(value)});
  } else if constexpr (nrbf::Record<F>) {
    WriteRecordJson(w, value);
  } else if constexpr (nrbf::IsOptionalT<F>::value && nrbf::Record<typename nrbf::IsOptionalT<F>::Inner>) {
    if (value)
      WriteRecordJson(w, *value);
    else
      w.Null();
  } else {
    if (!value) {
      w.Null();
      return;
    }
    w.BeginArray();
    for (const auto& item : *value) {
      if (item)
        WriteRecordJson(w, *item);
      else
        w.Null();
    }
    w.EndArray();
  }
}

// ---- JSON to records: a key the record lacks is an error (it is usually a typo); a member the
// JSON lacks keeps its zero value.

template <class F>
bool FromJson(const JsonValue& json, std::string_view name, F& out, std::string& error);

// Works in two passes over the member list: the first fills the fields whose keys are present, the
// second looks for keys that match no member. Fields without a key are left as they are, so
// callers set `out` to its defaults first. On failure `out` may be partly filled.
template <nrbf::Record T>
bool RecordFromJson(const JsonValue& json, std::string_view name, T& out, std::string& error) {
  if (json.kind != JsonValue::Kind::Object) {
    error = "'" + std::string(name) + "' must be an object";
    return false;
  }
  bool ok = true;
  auto visit = [&](std::string_view member, auto& field) {
    // Fields cannot be stopped midway, so after a fault the remaining visits do nothing and the
    // first error message is kept.
    if (!ok) return;
    if (const JsonValue* v = json.Find(member)) ok = FromJson(*v, member, field, error);
  };
  T::Fields(out, visit);
  if (!ok) return false;
  // With members "a" and "b", the object {"a": 1, "c": 2} fills a and is then refused because of
  // "c".
  for (const auto& entry : json.members) {
    const std::string& key = entry.first;  // a named reference: lambdas cannot capture bindings in every compiler
    bool known = false;
    auto check = [&](std::string_view member, const auto&) { known |= member == key; };
    T::Fields(out, check);
    if (!known) {
      error = "'" + std::string(name) + "' has no member '" + key + "'";
      return false;
    }
  }
  return true;
}

// The whole literal must convert to N. For int32_t, "1.5" stops at the point and "3000000000" is
// out of range, so both fail; "1e3" fails too, although its value is whole. A failed call can
// still have changed `out`, as "1.5" stores 1 before it is refused.
template <class N>
bool NumberFromJson(const JsonValue& json, std::string_view name, N& out, std::string& error) {
  if constexpr (std::is_same_v<N, float>) {
    if (json.kind == JsonValue::Kind::String) {
      if (json.text == "NaN") return out = NAN, true;
      if (json.text == "Infinity") return out = INFINITY, true;
      if (json.text == "-Infinity") return out = -INFINITY, true;
    }
  }
  if (json.kind == JsonValue::Kind::Number) {
    const char* end = json.text.data() + json.text.size();
    auto r = std::from_chars(json.text.data(), end, out);
    if (r.ec == std::errc() && r.ptr == end) return true;
  }
  error = "'" + std::string(name) + "' must be a number of its type";
  return false;
}

template <class F>
bool FromJson(const JsonValue& json, std::string_view name, F& out, std::string& error) {
  auto fail = [&](const char* what) {
    error = "'" + std::string(name) + "' must be " + what;
    return false;
  };
  if constexpr (std::is_same_v<F, float> || std::is_same_v<F, int32_t>) {
    return NumberFromJson(json, name, out, error);
  } else if constexpr (std::is_same_v<F, bool>) {
    if (json.kind != JsonValue::Kind::Bool) return fail("true or false");
    out = json.boolean;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (json.IsNull()) return out.clear(), true;
    if (json.kind != JsonValue::Kind::String) return fail("a string");
    out = json.text;
  } else if constexpr (std::is_same_v<F, nrbf::VersionTriple>) {
    if (json.IsNull()) return out.reset(), true;
    if (json.kind != JsonValue::Kind::Array || json.items.size() != 3) return fail("null or an array of three numbers");
    std::array<uint8_t, 3> v{};
    for (size_t i = 0; i < 3; ++i) {
      int32_t n = 0;
      if (!NumberFromJson(json.items[i], name, n, error) || n < 0 || n > 255) return fail("three numbers 0..255");
      v[i] = uint8_t(n);
    }
    out = v;
  } else if constexpr (std::is_same_v<F, nrbf::StringArray>) {
    if (json.kind != JsonValue::Kind::Array) return fail("an array of strings and nulls");
    out.clear();
    for (const JsonValue& e : json.items) {
      if (e.IsNull())
        out.emplace_back();
      else if (e.kind == JsonValue::Kind::String)
        out.emplace_back(e.text);
      else
        return fail("an array of strings and nulls");
    }
  } else if constexpr (nrbf::EnumRecord<F>) {
    int32_t n = 0;
    if (!NumberFromJson(json, name, n, error)) return false;
    out = F(n);
  } else if constexpr (nrbf::Record<F>) {
    out = nrbf::NewDecoded<F>();
    return RecordFromJson(json, name, out, error);
  } else if constexpr (nrbf::IsOptionalT<F>::value && nrbf::Record<typename nrbf::IsOptionalT<F>::Inner>) {
    using T = typename nrbf::IsOptionalT<F>::Inner;
    if (json.IsNull()) return out.reset(), true;
    return RecordFromJson(json, name, out.emplace(nrbf::NewDecoded<T>()), error);
  } else {
    using T = typename nrbf::IsOptionalT<typename nrbf::IsOptionalT<F>::Inner::value_type>::Inner;
    if (json.IsNull()) return out.reset(), true;
    if (json.kind != JsonValue::Kind::Array) return fail("null or an array");
    auto& items = out.emplace();
    for (const JsonValue& e : json.items) {
      if (e.IsNull()) {
        items.emplace_back();
      } else if (!RecordFromJson(e, name, items.emplace_back(nrbf::NewDecoded<T>()).value(), error)) {
        return false;
      }
    }
  }
  return true;
}

// A whole record from JSON; members the JSON lacks are zero, false or absent, as in a decoded file.
template <nrbf::Record T>
bool RecordFromJson(const JsonValue& json, T& out, std::string& error) {
  // A whole document has no member name, so messages about its top level use the class name.
  out = nrbf::NewDecoded<T>();
  return RecordFromJson(json, T::ClassName, out, error);
}

}  // namespace gx
