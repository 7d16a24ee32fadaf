/*
 * Encodes slime records behind a 1.4.0 header, decodes the bytes again and compares the result
 * with the input, once for a filled record and once for a fresh one.
 */
#include "game/slimes/SlimeFile.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/slimes/SampleSlimes.h"

namespace gx {
namespace {

SlimeProperties RoundTrip(const SlimeProperties& in) {
  std::vector<uint8_t> file = EncodeSlimeFile(in, {1, 4, 0});
  SlimeProperties out;
  std::string error;
  // The decoder takes the bare record, so the six header bytes, identifier then version, are
  // skipped.
  EXPECT_TRUE(DecodeSlimeRecord(std::span(file).subspan(6), out, error)) << error;
  return out;
}

TEST(SlimeFile, RoundTripKeepsEveryField) {
  SlimeProperties in = test::SampleSlime();
  in.MaterialSecondary = test::SampleMaterial("Back", 0.9f);
  EXPECT_EQ(RoundTrip(in), in);
}

TEST(SlimeFile, AbsentRecordsStayAbsentAndFreshRecordKeepsInitialValues) {
  SlimeProperties in;  // initial values, no records, no version
  SlimeProperties out = RoundTrip(in);
  EXPECT_EQ(out, in);
  EXPECT_FALSE(out.DecorationMaterials);
  EXPECT_FALSE(out.MaterialSecondary);
}

}  // namespace
}  // namespace gx
