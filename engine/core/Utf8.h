// UTF-8: the one decoder and encoder of the project (texts from files, fonts, JSON, slime files).
// Well-formed means no overlong forms, no surrogates and nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gx {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Decodes the character that starts at `at`. Returns its length in bytes, or 0 when the bytes there
// are not a well-formed character (`cp` is then the replacement character).
size_t DecodeUtf8At(std::string_view text, size_t at, uint32_t& cp);

bool IsValidUtf8(std::string_view text);

// Code points of `text`; each byte that starts no well-formed character becomes U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

// `text` with each byte that starts no well-formed character replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace gx
