// The lines of a text file as any system writes them: a leading byte-order mark is skipped, and a
// line ends at "\r\n", "\n" or a lone "\r". Every piece is a line, an empty one too.
#pragma once

#include <string_view>
#include <vector>

namespace gx {

std::vector<std::string_view> SplitTextLines(std::string_view text);

}  // namespace gx
