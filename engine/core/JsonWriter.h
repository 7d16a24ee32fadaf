// A small streaming JSON writer for reports the tools and test scripts write (state dumps, records).
//   JsonWriter w; w.BeginObject(); w.Key("frame").Value(12); w.EndObject(); w.str();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gx {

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
