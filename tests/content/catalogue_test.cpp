// The catalogue texts, read by the rules the game reads them with, against the slime files and
// icons that must exist for every name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

std::string Trim(const std::string& s) {
  // Counting "\r" as white space lets files with Windows line ends read the same. A line of
  // nothing but white space has no first character to find and gives "".
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

struct Listed {
  std::string category;
  std::string name;
  int price;
};

struct Catalogue {
  std::vector<Listed> listed;
  std::vector<std::string> records;  // every name a line gives: listed, PRIVATE, "]", ")"
};

// Reads line by line, with the last header seen giving the category of the names after it. Names
// listed before any header fall under "User Slimes".
Catalogue ReadElements() {
  Catalogue c;
  auto text = Files::ReadText(AssetPath("Elements.txt"));
  // An ASSERT cannot be used in a function that returns a value, so a missing file is noted here
  // and reading goes on with empty text.
  EXPECT_TRUE(text.has_value());
  std::istringstream in(text.value_or(""));
  std::string line, category = "User Slimes";
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty()) continue;
    // Tested before the header and price forms: such a line is kept whole, marker included, and
    // goes to `records` but not to `listed`, so the price and category checks pass it by.
    if (line[0] == ')' || line[0] == ']' || line.rfind("PRIVATE", 0) == 0) {
      c.records.push_back(line);
    } else if (line.rfind("--->", 0) == 0) {
      // "---> Goo <---" becomes "Goo".
      category = Trim(std::regex_replace(line, std::regex("--->|<---"), ""));
    } else {
      size_t semi = line.find(';');
      std::string name = Trim(line.substr(0, semi));
      // "Leaf; 1500" gives the name "Leaf" and 1500, while a bare "Leaf" costs 0. Text that is no
      // number after the semicolon makes stoi throw, which fails the test.
      int price = semi == std::string::npos ? 0 : std::stoi(Trim(line.substr(semi + 1)));
      c.listed.push_back({category, name, price});
      c.records.push_back(name);
    }
  }
  return c;
}

// The creation lists as their managers read them: split at line feeds, white space and "-" removed,
// "_" turned into a space.
std::vector<std::string> ReadList(const std::string& file) {
  auto text = Files::ReadText(AssetPath(file));
  EXPECT_TRUE(text.has_value()) << file;
  std::vector<std::string> names;
  std::string piece;
  std::istringstream in(text.value_or(""));
  while (std::getline(in, piece)) {
    // White space has to go before "_" becomes a space, or the wanted spaces would be lost too: "
    // - Red_Ball" turns into "-Red_Ball", "Red_Ball" and then "Red Ball".
    piece = std::regex_replace(piece, std::regex("\\s+"), "");
    piece.erase(std::remove(piece.begin(), piece.end(), '-'), piece.end());
    std::replace(piece.begin(), piece.end(), '_', ' ');
    names.push_back(piece);
  }
  // Checked on the raw text because getline gives no empty last piece after a final line feed, so
  // the list itself would not show it.
  EXPECT_FALSE(text.value_or("").empty() || text->back() == '\n') << file << " must not end with a line feed";
  return names;
}

TEST(Catalogue, ListsEnoughSlimesInEveryCategoryWithSensiblePrices) {
  Catalogue c = ReadElements();
  std::map<std::string, std::vector<Listed>> byCategory;
  std::set<std::string> names;
  for (const Listed& l : c.listed) {
    byCategory[l.category].push_back(l);
    // One set spans all categories, so a name may not come back under another header either.
    EXPECT_TRUE(names.insert(l.name).second) << "listed twice: " << l.name;
    EXPECT_GE(l.price, 0) << l.name;
  }
  EXPECT_GE(c.listed.size(), 32u);
  for (const char* cat :
       {"Plain", "Animal", "Planet", "Designs", "Goo", "Special", "GemUnlocks", "Hidden - Development"})
    EXPECT_FALSE(byCategory[cat].empty()) << cat;
  EXPECT_TRUE(byCategory["User Slimes"].empty()) << "every packaged slime sits under a header";
  int freePlain = int(std::count_if(byCategory["Plain"].begin(), byCategory["Plain"].end(),
                                    [](const Listed& l) { return l.price == 0; }));
  EXPECT_GE(freePlain, 3);
  EXPECT_EQ(byCategory["Plain"].front().name, "DefaultGoo");
  // Gems come at about one per three seconds and the player starts with 100: gem prices stay in the
  // hundreds, coin prices in the thousands.
  for (const Listed& l : byCategory["GemUnlocks"]) EXPECT_TRUE(l.price > 0 && l.price <= 1000) << l.name;
  for (const char* cat : {"Animal", "Planet", "Designs", "Goo", "Special"})
    for (const Listed& l : byCategory[cat]) EXPECT_TRUE(l.price >= 500 && l.price <= 20000) << l.name;
}

TEST(Catalogue, EveryNamedSlimeHasItsFileAndIcon) {
  Catalogue c = ReadElements();
  for (const char* n : {"PRIVATE_painting_slime", "PRIVATE_camera_slime"})
    EXPECT_NE(std::find(c.records.begin(), c.records.end(), n), c.records.end()) << n;
  // Names with a marker keep it in the file name, as in "Data/]Water.slimedat".
  for (const std::string& name : c.records) {
    EXPECT_TRUE(AssetExists("Data/" + name + ".slimedat")) << name;
    EXPECT_TRUE(AssetExists("Icons/" + name + ".jpg")) << name;
  }
}

TEST(Catalogue, CreationListsNameTheirRecordsAndSprites) {
  Catalogue c = ReadElements();
  std::set<std::string> records(c.records.begin(), c.records.end());
  struct List {
    const char* file;
    char marker;
    const char* sprites;
  };
  // The marker links a plain name in a creation list to its record: "Water" in CreationSlimes.txt
  // must stand as "]Water" in Elements.txt.
  for (List list : {List{"CreationSlimes.txt", ']', "UI/Bases/"}, List{"Decorations.txt", ')', "UI/Decorations/"}}) {
    std::vector<std::string> names = ReadList(list.file);
    EXPECT_GE(names.size(), 12u) << list.file;
    for (const std::string& n : names) {
      EXPECT_FALSE(n.empty()) << list.file << " has an empty line";
      EXPECT_TRUE(records.count(list.marker + n)) << list.marker << n << " is not in Elements.txt";
      // The brackets matter: "Data/" + list.marker alone would add a char to a pointer instead of
      // joining text.
      EXPECT_TRUE(AssetExists("Data/" + (list.marker + n) + ".slimedat")) << list.marker << n;
      // The sprite goes by the plain name, without the marker.
      EXPECT_TRUE(AssetExists(list.sprites + n + ".png")) << n;
    }
  }
  EXPECT_TRUE(AssetExists("UI/Decorations/Plain.png"));  // the plain choice's tile
  std::vector<std::string> bases = ReadList("CreationSlimes.txt");
  EXPECT_NE(std::find(bases.begin(), bases.end(), "Water"), bases.end());
}

}  // namespace
}  // namespace gx::content::test
