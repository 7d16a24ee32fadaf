/*
 * Checks the JSON parser and writer against fixed texts and against each other. Parsing fills a
 * JsonValue tree and an error string, so cases look at both: decoded values on success, a line, a
 * column and a message on failure. The round trip builds a document with JsonWriter, pretty and
 * not, and parses it back. The death cases rely on debug asserts and are left out when NDEBUG is
 * set.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

TEST(Json, ParsesEveryKindOfValue) {
  JsonValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"a": [1, -2.5e3, true, null], "b": {"c": "x\u00e9\ud83d\ude00\n"}})", v, error)) << error;
  const JsonValue& a = *v.Find("a");
  ASSERT_EQ(a.items.size(), 4u);
  EXPECT_EQ(a.items[1].kind, JsonValue::Kind::Number);
  EXPECT_EQ(a.items[1].text, "-2.5e3");
  EXPECT_TRUE(a.items[2].boolean);
  EXPECT_TRUE(a.items[3].IsNull());
  EXPECT_EQ(v.Find("b")->Find("c")->text, "x\xc3\xa9\xf0\x9f\x98\x80\n");
}

TEST(Json, ErrorsNameTheirPlace) {
  // Columns count from 1 and can point one past the end: the five characters of "[1, 2" fail at
  // column 6. In "01" the 0 is already a whole number, so the 1 is leftover text at column 2.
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
  // The brackets balance, so depth is the sole reason to fail.
  EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos);
}

TEST(Json, WhatTheWriterWritesReadsBack) {
  // Bad bytes (a stray continuation, a truncated sequence, an overlong slash, a surrogate) become U+FFFD.
  const std::pair<std::string, std::string> texts[] = {
      {"plain", "plain"},
      {"quote \" back\\ tab\t nul" + std::string(1, '\0') + "\x1f",
       "quote \" back\\ tab\t nul" + std::string(1, '\0') + "\x1f"},
      {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
      {"a\x80"
       "b",
       "a\xef\xbf\xbd"
       "b"},
      {"end\xe2\x82", "end\xef\xbf\xbd\xef\xbf\xbd"},
      {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (bool pretty : {true, false}) {
    JsonWriter w(pretty);
    w.BeginObject().Key("texts").BeginArray();
    for (const auto& [in, out] : texts) w.Value(in);
    w.EndArray().Key("bad\xffkey").Value(1.5).Key("empty").BeginObject().EndObject().EndObject();
    JsonValue v;
    std::string error;
    ASSERT_TRUE(ParseJson(w.str(), v, error)) << error << "\n" << w.str();
    const JsonValue& items = *v.Find("texts");
    ASSERT_EQ(items.items.size(), std::size(texts));
    // Replacement goes byte by byte: the three bytes ed a0 80 come back as three U+FFFD, not one.
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(items.items[i].text, texts[i].second) << i;
    ASSERT_NE(v.Find("bad\xef\xbf\xbdkey"), nullptr);
    EXPECT_EQ(v.Find("bad\xef\xbf\xbdkey")->text, "1.5");
    EXPECT_EQ(v.Find("empty")->kind, JsonValue::Kind::Object);
  }
}

#ifndef NDEBUG
TEST(JsonDeathTest, MismatchedCallsAssert) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Both mismatched closes die with the same text, so one pattern serves this line and the next.
  EXPECT_DEATH(JsonWriter().BeginObject().EndArray(), "EndObject closes an object");
  EXPECT_DEATH(JsonWriter().BeginArray().EndObject(), "EndObject closes an object");
  EXPECT_DEATH(JsonWriter().EndObject(), "without a matching Begin");
  EXPECT_DEATH(JsonWriter().BeginObject().Key("a").EndObject(), "needs its value");
  EXPECT_DEATH(JsonWriter().BeginObject().Value(1), "needs a Key first");
  EXPECT_DEATH(JsonWriter().Value(1).Value(2), "one document per writer");
}
#endif

}  // namespace
}  // namespace gx
