/*
 * Turns JSON text into a tree of JsonValue by recursive descent. One position moves forward
 * through the text, and a rule that succeeds leaves it just past what it read. A rule that fails
 * returns false through its callers up to Document, which hands out the message of the first
 * failure. The small factories and the member lookup of JsonValue are here too.
 */
#include "engine/core/Json.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace gx {

JsonValue JsonValue::Null() { return {}; }
JsonValue JsonValue::Bool(bool b) {
  JsonValue v;
  v.kind = Kind::Bool;
  v.boolean = b;
  return v;
}
JsonValue JsonValue::Number(std::string literal) {
  JsonValue v;
  v.kind = Kind::Number;
  v.text = std::move(literal);
  return v;
}
JsonValue JsonValue::String(std::string s) {
  JsonValue v;
  v.kind = Kind::String;
  v.text = std::move(s);
  return v;
}
JsonValue JsonValue::Array() {
  JsonValue v;
  v.kind = Kind::Array;
  return v;
}
JsonValue JsonValue::Object() {
  JsonValue v;
  v.kind = Kind::Object;
  return v;
}
// Does not look for an existing key, so duplicates are all kept, in order.
void JsonValue::Add(std::string key, JsonValue value) { members.push_back({std::move(key), std::move(value)}); }

// A linear search that returns the first match: after {"a":1,"a":2}, Find("a") gives 1. The
// pointer leads into members, so a later Add may invalidate it. A value that is not an object
// normally has no members and gives null.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [k, v] : members)
    if (k == key) return &v;
  return nullptr;
}

namespace {

// Bounds the recursion, and with it the stack that hostile or broken text can use up. The
// outermost value has depth 0, so a value inside 64 containers is still read and one inside 65 is
// refused.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  bool Document(JsonValue& out, std::string& error) {
    bool ok = Value(out, 0);
    if (ok) {
      Space();
      if (p_ != t_.size()) ok = Fail("unexpected text after the document");
    }
    if (!ok) error = error_;
    return ok;
  }

 private:
  bool Fail(const std::string& what) {
    if (error_.empty()) {
      size_t line = 1, col = 1;
      for (size_t i = 0; i < p_ && i < t_.size(); ++i) {
        if (t_[i] == '\n') {
          ++line;
          col = 1;
        } else {
          ++col;
        }
      }
      error_ = "line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what;
    }
    return false;
  }
  void Space() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
  }
  bool Literal(std::string_view word) {
    // substr is cut short at the end of the text, so "tr" simply differs from "true". Letters
    // after a match, as in "nullx", are left for the caller to refuse.
    if (t_.substr(p_, word.size()) != word) return Fail("unexpected character");
    p_ += word.size();
    return true;
  }

  bool Value(JsonValue& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    Space();
    if (p_ >= t_.size()) return Fail("unexpected end of text");
    char c = t_[p_];
    if (c == '{') return ObjectValue(out, depth);
    if (c == '[') return ArrayValue(out, depth);
    if (c == '"') {
      // Made a string first, so that the text is decoded straight into its final place.
      out = JsonValue::String({});
      return String(out.text);
    }
    // The comma expression assigns and then yields true, so out is set only when the word matched.
    if (c == 't') return Literal("true") && (out = JsonValue::Bool(true), true);
    if (c == 'f') return Literal("false") && (out = JsonValue::Bool(false), true);
    if (c == 'n') return Literal("null") && (out = JsonValue::Null(), true);
    return NumberValue(out);
  }

  bool ObjectValue(JsonValue& out, int depth) {
    out = JsonValue::Object();
    ++p_;
    Space();
    // Only here may the brace follow directly; after a comma the loop demands a key, so {"a":1,}
    // fails.
    if (p_ < t_.size() && t_[p_] == '}') return ++p_, true;
    for (;;) {
      Space();
      std::string key;
      if (p_ >= t_.size() || t_[p_] != '"') return Fail("expected a key");
      if (!String(key)) return false;
      Space();
      if (p_ >= t_.size() || t_[p_] != ':') return Fail("expected ':'");
      ++p_;
      JsonValue v;
      if (!Value(v, depth + 1)) return false;
      out.Add(std::move(key), std::move(v));
      Space();
      if (p_ < t_.size() && t_[p_] == ',') {
        ++p_;
        continue;
      }
      if (p_ < t_.size() && t_[p_] == '}') return ++p_, true;
      return Fail("expected ',' or '}'");
    }
  }

  bool ArrayValue(JsonValue& out, int depth) {
    out = JsonValue::Array();
    ++p_;
    Space();
    if (p_ < t_.size() && t_[p_] == ']') return ++p_, true;
    for (;;) {
      JsonValue v;
      // A trailing comma fails here: in [1,] Value meets the bracket and NumberValue reports an
      // unexpected character.
      if (!Value(v, depth + 1)) return false;
      out.items.push_back(std::move(v));
      Space();
      if (p_ < t_.size() && t_[p_] == ',') {
        ++p_;
        continue;
      }
      if (p_ < t_.size() && t_[p_] == ']') return ++p_, true;
      return Fail("expected ',' or ']'");
    }
  }

  // Checks the grammar and moves on without converting. Value sends whatever starts no other kind
  // here, so a stray character is refused here too. For "01" it stops after the 0, and the caller
  // then finds a 1 where a separator or the end belongs.
  bool NumberValue(JsonValue& out) {
    size_t start = p_;
    auto digits = [&] {
      size_t s = p_;
      while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9') ++p_;
      return p_ > s;
    };
    if (p_ < t_.size() && t_[p_] == '-') ++p_;
    if (p_ < t_.size() && t_[p_] == '0') {
      ++p_;  // no leading zeros
    } else if (!digits()) {
      return Fail("unexpected character");
    }
    if (p_ < t_.size() && t_[p_] == '.') {
      ++p_;
      if (!digits()) return Fail("bad number");
    }
    if (p_ < t_.size() && (t_[p_] == 'e' || t_[p_] == 'E')) {
      ++p_;
      if (p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
      if (!digits()) return Fail("bad number");
    }
    out = JsonValue::Number(std::string(t_.substr(start, p_ - start)));
    return true;
  }

  bool Hex4(uint32_t& out) {
    // Checked once for all four digits, so the loop needs no bounds test. "00e9" gives 0xE9.
    if (p_ + 4 > t_.size()) return Fail("bad escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      char c = t_[p_++];
      out <<= 4;
      if (c >= '0' && c <= '9')
        out |= uint32_t(c - '0');
      else if (c >= 'a' && c <= 'f')
        out |= uint32_t(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        out |= uint32_t(c - 'A' + 10);
      else
        return Fail("bad escape");
    }
    return true;
  }

  bool String(std::string& out) {
    ++p_;  // opening quote
    for (;;) {
      if (p_ >= t_.size()) return Fail("unterminated string");
      char c = t_[p_];
      if (c == '"') break;
      // The cast matters where char is signed: bytes from 0x80 up would be negative there, and
      // non-ASCII text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
      if (c != '\\') {
        out += c;
        ++p_;
        continue;
      }
      if (++p_ >= t_.size()) return Fail("unterminated string");
      char e = t_[p_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (t_.substr(p_, 2) != "\\u") return Fail("lone surrogate");
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Fail("lone surrogate");
          }
          AppendUtf8(out, cp);
          break;
        }
        default: return Fail("bad escape");
      }
    }
    ++p_;
    // Raw bytes were copied one at a time unchecked, so the finished string is tested as a whole.
    if (!IsValidUtf8(out)) return Fail("string is not valid UTF-8");
    return true;
  }

  std::string_view t_;
  size_t p_ = 0;
  std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, JsonValue& out, std::string& error) {
  // Clears what the caller had in it. After a failure, out may hold the items or members read
  // before the error, so use it only when the result is true.
  out = JsonValue{};
  return Parser(text).Document(out, error);
}

}  // namespace gx
