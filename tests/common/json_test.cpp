/*
 * Checks ParseJson on its own, then together with the record conversion built on it. Good text
 * must give the right tree of values, and bad text an error with line and column. The record tests
 * send a Tree through text and back, and expect RecordFromJson to name the member it refuses.
 */
#include "game/common/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/common/RecordJson.h"
#include "tests/common/TestRecords.h"

namespace gx {
namespace {

TEST(Json, ParsesEveryKindOfValue) {
  JsonValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"a": [1, -2.5e3, true, null], "b": {"c": "x\u00e9\ud83d\ude00\n"}})", v, error)) << error;
  const JsonValue& a = *v.Find("a");
  ASSERT_EQ(a.items.size(), 4u);
  EXPECT_EQ(a.items[1].kind, JsonValue::Kind::Number);
  // The number keeps its spelling, exponent included, so no digits are lost before a reader picks
  // a type.
  EXPECT_EQ(a.items[1].text, "-2.5e3");
  EXPECT_TRUE(a.items[2].boolean);
  EXPECT_TRUE(a.items[3].IsNull());
  EXPECT_EQ(v.Find("b")->Find("c")->text, "x\xc3\xa9\xf0\x9f\x98\x80\n");
}

TEST(Json, ErrorsNameTheirPlace) {
  // Columns count from 1: in the first text the brace after the comma is the ninth character. In
  // "01" the number ends after the 0, which leaves the 1 as extra text.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"a\": 1,}", "line 1, column 9: expected a key"},
      {"[1, 2", "line 1, column 6: expected ',' or ']'"},
      {"\"abc", "line 1, column 5: unterminated string"},
      {"\"\\x\"", "line 1, column 4: bad escape"},
      {"\"\\ud800\"", "line 1, column 8: lone surrogate"},
      {"{}\n x", "line 2, column 2: unexpected text after the document"},
      {"01", "line 1, column 2: unexpected text after the document"},
      {"-", "line 1, column 2: unexpected character"},
  };
  for (auto [text, message] : cases) {
    JsonValue v;
    std::string error;
    EXPECT_FALSE(ParseJson(text, v, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
  JsonValue v;
  std::string error;
  // The brackets balance, so depth is the only ground for refusing this text.
  EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos);
}

TEST(RecordJson, FloatsSurviveExactly) {
  test::Tree t = test::SampleTree();
  for (float f : {-0.0f, 1e-30f, 0.1f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                  std::numeric_limits<float>::infinity(), std::nanf("")}) {
    t.weight = f;
    JsonValue json;
    std::string error;
    ASSERT_TRUE(ParseJson(RecordToJson(t), json, error)) << error;
    test::Tree back;
    ASSERT_TRUE(RecordFromJson(json, back, error)) << error;
    // A comparison by value would miss a lost sign on zero and would fail for NaN.
    EXPECT_EQ(std::memcmp(&back.weight, &f, sizeof f), 0) << f;
  }
}

TEST(RecordJson, UnknownKeysAndWrongTypesAreErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"nmae": "x"})", "'Tree' has no member 'nmae'"},
      {R"({"count": 1.5})", "'count' must be a number of its type"},
      {R"({"version": [1, 2, 300]})", "'version' must be three numbers 0..255"},
      {R"({"first": {"label": 3}})", "'label' must be a string"},
  };
  for (auto [text, message] : cases) {
    JsonValue json;
    std::string error;
    ASSERT_TRUE(ParseJson(text, json, error)) << text;
    test::Tree t;
    EXPECT_FALSE(RecordFromJson(json, t, error)) << text;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace gx
