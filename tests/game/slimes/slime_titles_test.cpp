// The names players give their own slimes: what is kept of a typed name, the offered name never
// clashing with one given before, and the name following the slime's life in the settings store.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeTitles.h"

namespace gx::test {
namespace {

TEST(SlimeTitles, WhatIsKeptOfATypedName) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"  Bubbles  ", "Bubbles"},
      {"Mr   Wobble", "Mr Wobble"},
      {"Tab\there\nand\x7f"
       "bell\a",
       "Tabhereandbell"},  // control characters are not part of a name
      {"Gl\xc3\xbc"
       "ck \xe2\x98\x85",
       "Gl\xc3\xbc"
       "ck \xe2\x98\x85"},  // whole UTF-8 letters stay
      {"bad\xff\xfe bytes", "bad bytes"},
      {"../../Data/x", "../../Data/x"},  // a label only: it never becomes a file name
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"abcdefghijklmnopqrs \xc3\xa9xtra", "abcdefghijklmnopqrs"},  // no blank left at the cut
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SlimeTitles::Clean(c.typed), c.kept) << c.typed;
}

TEST(SlimeTitles, TheOfferedNameFollowsTheColourAndNeverClashes) {
  struct Case {
    Color colour;
    const char* word;
  } cases[] = {
      {Color(1, 0.31f, 0.48f, 1), "Cherry"},
      {Color(1, 0.62f, 0.11f, 1), "Orange"},
      {Color(0.23f, 0.53f, 1, 1), "Blue"},
      {Color(0.72f, 0.95f, 0.9f, 1), "Mint"},
      {Color(1, 1, 1, 1), "Clear"},
      {Color(0.1f, 0.1f, 0.12f, 1), "Midnight"},
      {Color(0.36f, 0.25f, 0.2f, 1), "Cocoa"},
  };
  for (const Case& c : cases) EXPECT_EQ(SlimeTitles::ColourWord(c.colour), c.word) << c.word;
  EXPECT_EQ(SlimeTitles::Default("Cherry", {}), "Cherry Slime");
  EXPECT_EQ(SlimeTitles::Default("Cherry", {"cherry slime", "Cherry Slime 2", "Blue Slime"}), "Cherry Slime 3");
  EXPECT_EQ(SlimeTitles::Default("", {}), "My Slime");
}

TEST(SlimeTitles, ANameLivesAndGoesWithItsSlime) {
  Settings::DeleteAll();
  EXPECT_EQ(SlimeListView::DisplayName("__user_7"), "My slime");
  SlimeTitles::Set("__user_7", "  Wobbly  ");
  EXPECT_EQ(SlimeListView::DisplayName("__user_7"), "Wobbly");
  EXPECT_EQ(SlimeTitles::Taken(), std::vector<std::string>{"Wobbly"});
  SlimeTitles::Set("__user_7", " ");  // nothing left of it: no name
  EXPECT_EQ(SlimeListView::DisplayName("__user_7"), "My slime");
  SlimeTitles::Set("__user_7", "Wobbly");
  SlimeTitles::Forget("__user_7");
  EXPECT_TRUE(SlimeTitles::Taken().empty());
  EXPECT_EQ(SlimeListView::DisplayName("MoonRock"), "Moon Rock");
  Settings::DeleteAll();
}

}  // namespace
}  // namespace gx::test
