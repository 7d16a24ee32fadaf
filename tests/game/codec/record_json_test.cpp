/*
 * Takes records through JSON text and back, using the sample tree and its types. One test sends
 * floats the whole way and compares their bits; the other feeds in JSON that parses but does not
 * fit the record, and expects an error naming the member at fault.
 */
#include "game/codec/RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/codec/TestRecords.h"

namespace gx {
namespace {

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
    // Compares bits because == would accept 0 for -0 and would reject a NaN that came back intact.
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
    // The text must parse first, so that the error can only come from fitting it to the record.
    ASSERT_TRUE(ParseJson(text, json, error)) << text;
    test::Tree t;
    EXPECT_FALSE(RecordFromJson(json, t, error)) << text;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace gx
