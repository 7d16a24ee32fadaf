/*
 * Cuts a text into views of its lines without copying, so the result is valid only while the
 * caller's buffer lives.
 */
#include "engine/core/TextLines.h"

namespace gx {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      // "a\n" gives "a" and "".
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace gx
