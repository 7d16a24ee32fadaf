/*
 * Keeps the players' names for slimes in the settings store, cleans them, and proposes a name from
 * a slime's colour. Set and Of both pass text through Clean, so the length limit holds on writing
 * and on reading. For a proposal, ColourWord supplies the word and Default numbers it against a
 * list of names such as the one Taken returns.
 */
#include "game/slimes/SlimeTitles.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Settings.h"
#include "engine/core/Utf8.h"

namespace gx::SlimeTitles {

namespace {
constexpr const char* kPrefix = "SlimeTitle=";

std::string Lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // UTF-8 bytes can have where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::string Of(const std::string& bareName) { return Clean(Settings::GetString(kPrefix + bareName)); }

void Set(const std::string& bareName, std::string_view title) {
  const std::string clean = Clean(title);
  if (clean.empty()) {
    Forget(bareName);
  } else {
    Settings::SetString(kPrefix + bareName, clean);
  }
}

void Forget(const std::string& bareName) { Settings::DeleteKey(kPrefix + bareName); }

std::vector<std::string> Taken() {
  std::vector<std::string> out;
  const std::string prefix = kPrefix;
  for (const std::string& key : Settings::Keys())
    if (key.rfind(prefix, 0) == 0) out.push_back(Settings::GetString(key));
  return out;
}

std::string Clean(std::string_view typed) {
  std::string out;
  size_t letters = 0;
  bool blank = false;
  for (uint32_t cp : DecodeUtf8(typed)) {
    if (cp == kReplacementCharacter || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;
    if (cp == ' ' || cp == 0xA0 || cp == 0x3000) {
      // A blank is only remembered here and written when a letter follows. Leading blanks are
      // dropped because out is still empty, and trailing ones because no letter comes after them.
      blank = !out.empty();
      continue;
    }
    // Counts the waiting blank with the letter: after 19 letters, a blank and a letter would make
    // 21, so the name stops at 19 and does not end in a blank.
    if (letters + (blank ? 1 : 0) + 1 > kMaxLetters) break;
    if (blank) out += ' ', ++letters, blank = false;
    AppendUtf8(out, cp);
    ++letters;
  }
  return out;
}

std::string ColourWord(Color c) {
  float h = 0, s = 0, v = 0;
  Color::RGBToHSV(c, h, s, v);
  // Dark and greyish colours are settled before hue is looked at, because hue says little about
  // them.
  if (v < 0.3f) return "Midnight";
  if (s < 0.12f) return v > 0.85f ? "Clear" : "Silver";
  const float deg = h * 360;
  if (s < 0.35f && v > 0.8f) {  // the pastels
    if (deg < 20 || deg >= 300) return "Blush";
    if (deg < 70) return "Cream";
    if (deg < 190) return "Mint";
    if (deg < 250) return "Sky";
    return "Lilac";
  }
  if (v < 0.55f && deg >= 10 && deg < 50) return "Cocoa";
  // Upper bounds are exclusive: 180 degrees passes 150 and stops at 195, "Teal". Red lies at both
  // ends of the circle, and 361 takes in a hue of exactly 360.
  static const std::pair<float, const char*> hues[] = {{12, "Cherry"}, {40, "Orange"}, {68, "Lemon"},
                                                       {150, "Lime"},  {195, "Teal"},  {250, "Blue"},
                                                       {290, "Grape"}, {340, "Candy"}, {361, "Cherry"}};
  for (const auto& [upTo, word] : hues)
    if (deg < upTo) return word;
  return "Cherry";
}

std::string Default(const std::string& colourWord, const std::vector<std::string>& taken) {
  std::vector<std::string> lower;
  for (const std::string& t : taken) lower.push_back(Lower(Clean(t)));
  const std::string base = (colourWord.empty() ? std::string("My") : colourWord) + " Slime";
  // With "mint slime" taken, "Mint Slime" is refused and "Mint Slime 2" returned. The list is
  // finite, so a free number turns up.
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? base : base + " " + std::to_string(n);
    if (std::find(lower.begin(), lower.end(), Lower(name)) == lower.end()) return name;
  }
}

}  // namespace gx::SlimeTitles
