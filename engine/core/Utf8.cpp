/*
 * Decodes, checks and writes UTF-8. DecodeUtf8At holds the rules of well-formedness; the other
 * readers loop over it and treat a length of 0 as one bad byte, either giving up (IsValidUtf8) or
 * putting a replacement character in its place.
 */
#include "engine/core/Utf8.h"

#include <cstring>

namespace gx {

size_t DecodeUtf8At(std::string_view text, size_t at, uint32_t& cp) {
  cp = kReplacementCharacter;
  if (at >= text.size()) return 0;
  const auto* p = reinterpret_cast<const uint8_t*>(text.data()) + at;
  size_t left = text.size() - at;
  uint8_t c = p[0];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t n;
  uint32_t v, min;
  // The lead byte sets n, the continuation bytes to follow, and min, the smallest value that needs
  // this length.
  if ((c & 0xE0) == 0xC0) {
    n = 1;
    v = c & 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2;
    v = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3;
    v = c & 0x07;
    min = 0x10000;
  } else
    return 0;
  // left counts the lead byte too, so n + 1 bytes must remain.
  if (left <= n) return 0;
  for (size_t i = 1; i <= n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    // E2 82 AC: v goes from 2 to 0x82 to 0x20AC.
    v = (v << 6) | (p[i] & 0x3F);
  }
  // C0 80 would give 0, below its min of 0x80, and is refused as overlong.
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  cp = v;
  return n + 1;
}

bool IsValidUtf8(std::string_view text) {
  const auto* base = reinterpret_cast<const uint8_t*>(text.data());
  size_t i = 0;
  while (i < text.size()) {
    // Names are nearly always ASCII: skip eight such bytes at a time.
    uint64_t word;
    while (text.size() - i >= 8 && (std::memcpy(&word, base + i, 8), (word & 0x8080808080808080ull) == 0)) i += 8;
    if (i == text.size()) break;
    uint32_t cp;
    size_t n = DecodeUtf8At(text, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    uint32_t cp;
    size_t n = DecodeUtf8At(text, i, cp);
    out.push_back(cp);
    // After a bad byte only one byte is skipped, so E2 41 gives U+FFFD and then "A".
    i += n ? n : 1;
  }
  return out;
}

std::string ToValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    uint32_t cp;
    size_t n = DecodeUtf8At(text, i, cp);
    if (n)
      out.append(text.substr(i, n));
    else
      AppendUtf8(out, kReplacementCharacter);
    i += n ? n : 1;
  }
  return out;
}

// The limits match the decoder's min values, so the shortest form is written: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& s, uint32_t cp) {
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | (cp >> 6));
    s += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += char(0xE0 | (cp >> 12));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xF0 | (cp >> 18));
    s += char(0x80 | ((cp >> 12) & 0x3F));
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace gx
