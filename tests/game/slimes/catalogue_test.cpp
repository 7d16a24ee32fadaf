// Catalogue lines as the selection list reads them, category placement with its rack pairing, and
// the developer save's rule for adding a name to the catalogue.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/slimes/ListPlacement.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"

namespace gx::test {
namespace {

using Kind = CatalogueLine::Kind;

TEST(Catalogue, ReadsEveryKindOfLine) {
  struct Case {
    const char* line;
    Kind kind;
    const char* text;
    int price;
  };
  // The arrow at the start alone makes a header; the closing one is optional. For entries the
  // folder and the .slimedat ending are cut from the name, blanks around name and price are
  // dropped, and text after a second semicolon is ignored. An entry with no semicolon costs 0.
  const Case cases[] = {
      {"--->Planet<---", Kind::Header, "Planet", 0},
      {"   --->  Hidden - Development <---  ", Kind::Header, "Hidden - Development", 0},
      {"--->Goo", Kind::Header, "Goo", 0},
      {"<---", Kind::Entry, "<---", 0},  // ends like a header but does not start like one
      {"Moo<---;20", Kind::Entry, "Moo<---", 20},
      {"Data/MoonRock.slimedat; 3000", Kind::Entry, "MoonRock", 3000},
      {"  GasGiant ;  5000  ;extra", Kind::Entry, "GasGiant", 5000},
      {"MintJelly", Kind::Entry, "MintJelly", 0},
      {"Lemon;0", Kind::Entry, "Lemon", 0},
      {"   )Beads", Kind::Skip, "", 0},
      {" ]Water", Kind::Skip, "", 0},
      {"PRIVATE_camera_slime", Kind::Skip, "", 0},
      {"PRIVATE_x;400", Kind::Skip, "", 0},
      {"  \t ", Kind::Skip, "", 0},
  };
  for (const Case& c : cases) {
    // A new capture for each line, so that the warning count starts from zero.
    LogCapture log;
    CatalogueLine got = SlimeCatalogue::ParseLine(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    EXPECT_EQ(got.text, c.text) << c.line;
    EXPECT_EQ(got.price, c.price) << c.line;
    EXPECT_FALSE(got.badPrice) << c.line;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.line;
  }
}

TEST(Catalogue, APriceThatIsNotAWholeNumberWarnsOnceAndCannotBePaid) {
  // Trailing letters, a fraction, a negative number, nothing after the semicolon, and a number too
  // large for a 32-bit int. Unlike a line with no semicolon, an empty price is an error and not 0.
  for (const char* line : {"GoldRush;12x", "GoldRush;1.5", "GoldRush;-40", "GoldRush;", "GoldRush;99999999999"}) {
    LogCapture log;
    CatalogueLine got = SlimeCatalogue::ParseLine(line);
    EXPECT_EQ(got.kind, Kind::Entry) << line;
    // The slime keeps its name and stays in the list; only its price becomes one that cannot be
    // paid.
    EXPECT_EQ(got.text, "GoldRush") << line;
    EXPECT_TRUE(got.badPrice) << line;
    EXPECT_EQ(got.price, SlimeCatalogue::kUnpayablePrice) << line;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << line;
  }
}

// A name becomes a file name: a line of NUL bytes or other control bytes names no slime.
TEST(Catalogue, LinesThatNameNoFileAreLeftOutWithAWarning) {
  // The length 12 is given because the string would otherwise end at the NUL byte and read as
  // plain Moon.
  for (std::string line : {std::string(5, '\0'), std::string("Moon\0Rock;20", 12), std::string("Bell\x07")}) {
    LogCapture log;
    EXPECT_EQ(SlimeCatalogue::ParseLine(line).kind, Kind::Skip);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  }
}

TEST(Catalogue, SplitsCrLfAndLfAndDropsEmptyLines) {
  // The byte order mark is dropped, a lone CR ends a line just as LF and CRLF do, lines of blanks
  // vanish, and the last line counts without a line end.
  const auto lines = SlimeCatalogue::SplitLines("\xEF\xBB\xBF--->Goo<---\r\nHoney;20\r\n\r\n   \nLava;30\rlast");
  EXPECT_EQ(lines, (std::vector<std::string>{"--->Goo<---", "Honey;20", "Lava;30", "last"}));
  EXPECT_TRUE(SlimeCatalogue::SplitLines("").empty());
}

TEST(ListPlacement, CategoriesChooseContainerRackBowlAndUnit) {
  using C = CategoryPlacement::Container;
  struct Case {
    const char* category;
    C container;
    bool single;
    BowlKind bowl;
    bool gems;
  };
  // A category the code does not know, such as Something New, is placed just like Planet: a
  // container of its own name, double racks and spheres. The hidden category goes to the plain
  // container, and only GemUnlocks is priced in gems.
  const Case cases[] = {
      {"User Slimes", C::AddSlimeParent, true, BowlKind::Jar, false},
      {"Animal", C::Named, true, BowlKind::Box, false},
      {"Hidden - Development", C::PlainParent, false, BowlKind::Sphere, false},
      {"GemUnlocks", C::Named, false, BowlKind::Sphere, true},
      {"Planet", C::Named, false, BowlKind::Sphere, false},
      {"Something New", C::Named, false, BowlKind::Sphere, false},
  };
  for (const Case& c : cases) {
    CategoryPlacement p = PlacementFor(c.category);
    EXPECT_EQ(p.container, c.container) << c.category;
    EXPECT_EQ(p.singleRacks, c.single) << c.category;
    EXPECT_EQ(p.bowl, c.bowl) << c.category;
    EXPECT_EQ(p.gems, c.gems) << c.category;
  }
}

TEST(ListPlacement, DoubleRacksPairWithinTheirOwnCategoryHoweverTheLinesAreOrdered) {
  RackPairing pairing;
  // Writes R where a slime needs a new rack and a dot where it takes the free half of one. The
  // pairing keeps its state between calls, so the checks below build on each other.
  auto racks = [&](std::initializer_list<const char*> slimes) {
    std::string out;
    for (const char* c : slimes) out += pairing.NextNeedsRack(c, PlacementFor(c)) ? 'R' : '.';
    return out;
  };
  EXPECT_EQ(racks({"Planet", "Planet", "Planet"}), "R.R");  // two racks, the second holds one
  EXPECT_EQ(racks({"Animal", "Animal", "Animal"}), "RRR");
  // Goo opens a rack of its own, and Planet takes the half left free by the third Planet above.
  EXPECT_EQ(racks({"Goo", "Planet"}), "R.");  // Planet fills its half-full rack
  // Categories without a known place of their own still never share a rack.
  pairing.Reset();
  // Each category opens its own rack and later fills it, although the other category's slime came
  // in between.
  EXPECT_EQ(racks({"Plain", "Mystery", "Plain", "Mystery"}), "RR..");
}

TEST(DeveloperSave, AddsANameOnlyWhenNoLineStartsWithIt) {
  std::string text = "--->Goo<---\nHoney;20\nLava";
  // Honey matches the line Honey;20, so the price after the semicolon does not take part in the
  // comparison.
  EXPECT_FALSE(AppendCatalogueName(text, "Honey"));
  EXPECT_FALSE(AppendCatalogueName(text, "Lava"));
  EXPECT_EQ(text, "--->Goo<---\nHoney;20\nLava");
  // Blanks count: the comparison is exact.
  EXPECT_TRUE(AppendCatalogueName(text, " Honey"));
  // Lava had no line end, so one is put before the new name as well as after it.
  EXPECT_EQ(text, "--->Goo<---\nHoney;20\nLava\n Honey\n");
  std::string crlf = "Honey ;20\r\n";
  // The blank before the semicolon makes this line's name different from Honey, so the name is
  // added.
  EXPECT_TRUE(AppendCatalogueName(crlf, "Honey"));
  // The text already ends in a line break, so no empty line appears; the new line ends in LF even
  // after CRLF lines.
  EXPECT_EQ(crlf, "Honey ;20\r\nHoney\n");
}

}  // namespace
}  // namespace gx::test
