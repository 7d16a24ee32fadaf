// JSON for tools, reports and data files: a streaming writer and a parsed document.
//   JsonWriter w; w.BeginObject(); w.Key("frame").Value(12); w.EndObject(); w.str();
// Parsed numbers keep their text so that each reader converts them to its own type without a detour
// through double. Texts are written as well-formed UTF-8 (bad bytes become U+FFFD), which the reader
// demands, so whatever the writer writes reads back.
#pragma once

#include <cstdint>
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
  std::string text;                 // Number: its literal; String: the decoded text
  std::vector<JsonValue> items;     // Array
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

class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = true) : pretty_(pretty) {}
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& Value(std::string_view s);
  JsonWriter& Value(const char* s) { return Value(std::string_view(s)); }
  JsonWriter& Value(const std::string& s) { return Value(std::string_view(s)); }
  JsonWriter& Value(bool b);
  JsonWriter& Value(int v) { return Value(static_cast<int64_t>(v)); }
  JsonWriter& Value(int64_t v);
  JsonWriter& Value(double v);  // shortest text that reads back to the same double
  JsonWriter& Value(float v);   // shortest text that reads back to the same float
  JsonWriter& Null();
  const std::string& str() const { return out_; }
  static std::string Quote(std::string_view s);

 private:
  void BeforeValue();
  void Close(bool array);
  void Newline();
  std::string out_;
  struct Level {
    bool array;
    int count;
  };
  std::vector<Level> stack_;
  bool afterKey_ = false;
  bool pretty_;
};

}  // namespace gx
