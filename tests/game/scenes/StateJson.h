// Reading the game's state files in script tests: a value found by its path of keys, with a
// missing one answered as NaN, "" or false.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace gx::test {

using StatePath = std::initializer_list<const char*>;

inline const JsonValue* StateAt(const JsonValue& v, StatePath path) {
  const JsonValue* at = &v;
  for (const char* k : path)
    if (!(at = at->Find(k))) return nullptr;
  return at;
}
inline double StateNumber(const JsonValue& v, StatePath path) {
  const JsonValue* at = StateAt(v, path);
  return at && at->kind == JsonValue::Kind::Number ? std::stod(at->text) : NAN;
}
inline std::string StateText(const JsonValue& v, StatePath path) {
  const JsonValue* at = StateAt(v, path);
  return at ? at->text : "";
}
inline bool StateFlag(const JsonValue& v, StatePath path) {
  const JsonValue* at = StateAt(v, path);
  return at && at->boolean;
}
inline JsonValue ReadState(const std::string& file) {
  JsonValue v;
  std::string error;
  EXPECT_TRUE(ParseJson(Files::ReadText(file).value_or(""), v, error)) << file << ": " << error;
  return v;
}

}  // namespace gx::test
