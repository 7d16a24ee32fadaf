/*
 * Puts one table of byte strings through validation, decoding and repair, and checks that the
 * three agree: repaired text is valid, valid text is left alone, and encoding the decoded code
 * points again gives the repaired text.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  const struct {
    std::string text;
    std::vector<uint32_t> code;
    bool valid;
  } cases[] = {
      {"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", {'a', 0xE9, 0x20AC, 0x1F600}, true},
      {"\xff"
       "b\xc3",
       {0xFFFD, 'b', 0xFFFD},
       false},
      {"\xc0\xaf", {0xFFFD, 0xFFFD}, false},                          // overlong '/'
      {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, false},              // a surrogate
      {"\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, false},  // above U+10FFFF
      {"eight ascii then \xe2\x82", {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    // An empty code list means the decoding is not compared, as for the cut-off last row.
    if (!c.code.empty()) { EXPECT_EQ(DecodeUtf8(c.text), c.code) << c.text; }
    const std::string fixed = ToValidUtf8(c.text);
    EXPECT_TRUE(IsValidUtf8(fixed)) << c.text;
    if (c.valid) { EXPECT_EQ(fixed, c.text); }
    std::string again;
    for (uint32_t cp : DecodeUtf8(c.text)) AppendUtf8(again, cp);
    EXPECT_EQ(again, fixed) << c.text;
  }
}

}  // namespace
}  // namespace gx
