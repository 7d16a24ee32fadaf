// A JSON document as parsed, for tools and data files (JsonWriter writes them). Numbers keep their
// text so that each reader converts them to its own type without a detour through double.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gx {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // Number: its literal; String: the decoded text
  std::vector<JsonValue> items;  // Array
  std::vector<JsonMember> members;  // Object, in document order

  static JsonValue Null();
  static JsonValue Bool(bool b);
  static JsonValue Number(std::string literal);
  static JsonValue String(std::string s);
  static JsonValue Array();
  static JsonValue Object();

  bool IsNull() const { return kind == Kind::Null; }
  const JsonValue* Find(std::string_view key) const;
  void Add(std::string key, JsonValue value);
};

struct JsonMember {
  std::string first;  // key
  JsonValue second;
};

// Parses one JSON document (nesting is bounded). On failure `error` names the line and column.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

}  // namespace gx
