// The catalogue text "Elements.txt": which packaged slimes the selection list shows, in which
// category and at what price. Lines are read one by one; user slimes come first under their own
// header ("User Slimes").
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace gx {

struct CatalogueLine {
  enum class Kind { Skip, Header, Entry };
  Kind kind = Kind::Skip;
  std::string text;       // the category of a header, the bare slime name of an entry
  int32_t price = 0;      // an entry's price; 0 is free
  bool badPrice = false;  // the price field was not a whole number of zero or more
};

namespace SlimeCatalogue {

inline constexpr std::string_view kUserCategory = "User Slimes";
// Slimes for looking at lighting while developing: listed, never shown to players.
inline constexpr std::string_view kDevelopmentCategory = "Hidden - Development";
// What an entry with an unreadable price costs: locked, and more than any wallet holds.
inline constexpr int32_t kUnpayablePrice = std::numeric_limits<int32_t>::max();

// Lines of a text ending in CR LF or LF; empty lines (blanks only too) are dropped.
std::vector<std::string> SplitLines(std::string_view text);
// One line of the catalogue. An unreadable price is logged once and gives kUnpayablePrice.
CatalogueLine ParseLine(std::string_view line);
// The file name without folder and extension: "Data/Foo.slimedat" -> "Foo".
std::string BareName(std::string_view name);
// The first field of a line as the developer save compares it: the text before the first ";".
std::string_view FirstField(std::string_view line);
std::string_view Trim(std::string_view s);

}  // namespace SlimeCatalogue
}  // namespace gx
