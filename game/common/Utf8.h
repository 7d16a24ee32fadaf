// UTF-8 checks for texts that come from outside.
#pragma once

#include <string_view>

namespace gx {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace gx
