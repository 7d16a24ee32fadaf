/*
 * Writes JSON into one growing string, with a stack of the open containers that tells when a comma
 * or a line break is due. Key leaves a flag that the next value takes back, so the value follows
 * its key directly. The order of calls is checked by asserts alone, which vanish under NDEBUG, so
 * callers must pair each Begin with its End and give each key one value.
 */
#include "engine/core/Json.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Utf8.h"

namespace gx {

namespace {
// The shortest %g text that reads back to the same value (the web toolchain lacks float to_chars).
template <class T>
std::string ShortestText(T v, int minDigits, int maxDigits) {
  char buf[40];
  // 0.1 passes at the first try with 15 digits, while the double sum 0.1 + 0.2 needs 17 and
  // becomes 0.30000000000000004.
  for (int digits = minDigits; digits <= maxDigits; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (static_cast<T>(std::strtod(buf, nullptr)) == v) break;
  }
  return buf;
}
}  // namespace

std::string JsonWriter::Quote(std::string_view text) {
  std::string s = ToValidUtf8(text);
  std::string o = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up take the plain copy below and not the control
  // character branch.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      case '\b': o += "\\b"; break;
      case '\f': o += "\\f"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          o += "\\u00";
          o += hex[c >> 4];
          o += hex[c & 15];
        } else {
          o += static_cast<char>(c);
        }
    }
  }
  return o + "\"";
}

void JsonWriter::Newline() {
  if (!pretty_) return;
  out_ += '\n';
  out_.append(stack_.size() * 2, ' ');
}

// After a key the comma and line break are already written, so only the flag is cleared. In an
// array the count before the increment decides on the comma: none for the first item, one before
// each later item.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  assert((!stack_.empty() || out_.empty()) && "JsonWriter: one document per writer");
  if (!stack_.empty()) {
    assert(stack_.back().array && "JsonWriter: a value inside an object needs a Key first");
    if (stack_.back().count++ > 0) out_ += ',';
    Newline();
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  stack_.push_back({false, 0});
  return *this;
}
void JsonWriter::Close(bool array) {
  assert(!stack_.empty() && "JsonWriter: End without a matching Begin");
  assert(stack_.back().array == array && "JsonWriter: EndObject closes an object, EndArray an array");
  assert(!afterKey_ && "JsonWriter: a Key needs its value before the object ends");
  bool any = stack_.back().count > 0;
  // Popped before Newline, so the closing bracket is indented one level less than the contents. An
  // empty container gets no line break and stays {} or [].
  stack_.pop_back();
  if (any) Newline();
  out_ += array ? ']' : '}';
}

JsonWriter& JsonWriter::EndObject() {
  Close(false);
  return *this;
}
JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  stack_.push_back({true, 0});
  return *this;
}
JsonWriter& JsonWriter::EndArray() {
  Close(true);
  return *this;
}
JsonWriter& JsonWriter::Key(std::string_view key) {
  assert(!stack_.empty() && !stack_.back().array && "JsonWriter: Key outside an object");
  assert(!afterKey_ && "JsonWriter: two Keys in a row; give the first its value");
  // Counts the member here; BeforeValue returns early after a key and does not count it again.
  if (stack_.back().count++ > 0) out_ += ',';
  Newline();
  out_ += Quote(key);
  out_ += pretty_ ? ": " : ":";
  afterKey_ = true;
  return *this;
}
JsonWriter& JsonWriter::Value(std::string_view s) {
  BeforeValue();
  out_ += Quote(s);
  return *this;
}
JsonWriter& JsonWriter::Value(bool b) {
  BeforeValue();
  out_ += b ? "true" : "false";
  return *this;
}
JsonWriter& JsonWriter::Value(int64_t v) {
  BeforeValue();
  out_ += std::to_string(v);
  return *this;
}
JsonWriter& JsonWriter::Value(double v) {
  BeforeValue();
  if (!std::isfinite(v)) {
    out_ += "null";  // JSON has no NaN or infinity
    return *this;
  }
  out_ += ShortestText(v, 15, 17);
  return *this;
}
JsonWriter& JsonWriter::Value(float v) {
  BeforeValue();
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  // Compared as a float, so 0.1f is written as 0.1; widened to double first, it would need
  // 0.10000000149011612. Nine digits are enough for a float, as 17 are for a double.
  out_ += ShortestText(v, 6, 9);
  return *this;
}
JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace gx
