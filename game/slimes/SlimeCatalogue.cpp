/*
 * Turns the catalogue text into lines and each line into a header, an entry or something to skip.
 * SplitLines drops the blank lines; ParseLine then classifies one line at a time and keeps no
 * state, so matching entries to the header above them is left to the caller. A bad name drops the
 * line, while a bad price keeps the entry but locks it.
 */
#include "game/slimes/SlimeCatalogue.h"

#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextLines.h"

namespace gx::SlimeCatalogue {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// `what` must not be empty: an empty match would advance by nothing and the loop would never end.
std::string RemoveAll(std::string_view s, std::string_view what) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s.substr(i, what.size()) == what) {
      i += what.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}
}  // namespace

// Control bytes shown as '?' in a log line.
static std::string Printable(std::string_view s) {
  std::string out(s);
  // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters, would
  // otherwise be negative and count as control bytes.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitTextLines(text))
    if (!Trim(line).empty()) lines.emplace_back(line);
  return lines;
}

std::string BareName(std::string_view name) {
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.rfind('.');
  // Only the last extension goes, so "a.b.txt" gives "a.b"; a name that starts with its only dot
  // stays whole.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

// Without a ";" find gives npos, and substr then returns the whole line.
std::string_view FirstField(std::string_view line) { return line.substr(0, line.find(';')); }

CatalogueLine ParseLine(std::string_view raw) {
  CatalogueLine out;
  const std::string_view line = Trim(raw);
  if (line.empty() || line.front() == ')' || line.front() == ']' || StartsWith(line, "PRIVATE")) return out;
  if (StartsWith(line, "--->")) {
    out.kind = CatalogueLine::Kind::Header;
    // "---> Animal <---" becomes "Animal".
    out.text = std::string(Trim(RemoveAll(RemoveAll(line, "--->"), "<---")));
    return out;
  }
  out.kind = CatalogueLine::Kind::Entry;
  const size_t semi = line.find(';');
  out.text = BareName(Trim(line.substr(0, semi)));
  if (!Files::IsBareName(out.text)) {
    // It becomes a file name: control bytes (a line of NULs) and the like are no slime's name.
    Log::Warning("Catalogue line '" + Printable(line.substr(0, 40)) + "' names no slime; left out");
    // A new value is returned because `out` is already marked as an entry; the default kind is
    // Skip.
    return {};
  }
  // No ";" at all means free, whereas "Foo;" has an empty price field and ends up locked.
  if (semi == std::string_view::npos) return out;
  std::string_view rest = line.substr(semi + 1);
  const std::string_view field = Trim(rest.substr(0, rest.find(';')));
  int32_t value = 0;
  // The number must fill the whole field: "150" passes, "12abc" stops early, and a value too large
  // for int32_t sets an error.
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size() || value < 0) {
    // Free would give the slime away; a price nobody can pay keeps it locked.
    Log::Warning("Catalogue price '" + std::string(field) + "' of '" + out.text +
                 "' is not a whole number; the slime stays locked");
    out.price = kUnpayablePrice;
    out.badPrice = true;
    return out;
  }
  out.price = value;
  return out;
}

}  // namespace gx::SlimeCatalogue
