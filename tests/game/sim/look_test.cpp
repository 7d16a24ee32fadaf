// The surface look: blink throttles, hue and saturation rebuilds, refraction, normals.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "game/sim/GridNormals.h"
#include "game/sim/SheetNormals.h"
#include "game/sim/SurfaceLook.h"
#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

struct BlinkHooks : SimHooks {
  int gloss = 0, emission = 0;
  float lastGloss = 0;
  void SetGloss(float v) override {
    ++gloss;
    lastGloss = v;
  }
  void SetEmissionColor(Color) override { ++emission; }
};

TEST(SurfaceLook, BlinkRunsOnItsFrameThrottles) {
  SlimeLook look;
  look.BlinkMetallicMap = look.BlinkEmissiveMap = true;
  BlinkHooks hooks;
  for (int frame = 1; frame <= 12; ++frame) look.BlinkStep(frame, 0.01f * static_cast<float>(frame), hooks);
  EXPECT_EQ(hooks.gloss, 3);
  EXPECT_EQ(hooks.emission, 6);
  // Triangle wave: up to L at L, back to 0 at 2L.
  EXPECT_FLOAT_EQ(TriangleWave(0.4f, 0.8f), 0.4f);
  EXPECT_FLOAT_EQ(TriangleWave(1.2f, 0.8f), 0.4f);
  EXPECT_NEAR(TriangleWave(1.6f, 0.8f), 0.0f, 1e-6f);
  EXPECT_EQ(TriangleWave(3.0f, 0.0f), 0.0f);  // floor equal to ceiling: flat, not NaN
  EXPECT_FLOAT_EQ(look.materialMetallicBlinkVal, 0.2f + TriangleWave(0.12f * 35, 0.8f));
}

Color FromHSV(float h, float s, float v) { return Color::HSVToRGB(h, s, v); }

float HueOf(Color c) {
  float h, s, v;
  Color::RGBToHSV(c, h, s, v);
  return h;
}
float SatOf(Color c) {
  float h, s, v;
  Color::RGBToHSV(c, h, s, v);
  return s;
}

TEST(SurfaceLook, HueShiftWrapsAndSaturationTakesTheRemainder) {
  SlimeLook look;
  const std::vector<Color> texels = {FromHSV(0.9f, 0.6f, 0.8f), FromHSV(0.95f, 0.6f, 0.5f), FromHSV(0.85f, 0.6f, 0.7f)};
  EXPECT_FALSE(look.SetUpTextureHue(texels));
  EXPECT_NEAR(look.defaultTextureHue, 0.9f, 0.01f);
  look.defaultTextureHue = 0.9f;  // an exact shift of 0.2
  ASSERT_TRUE(look.UpdateTextureHueAndSaturation(0.1f, -1));
  EXPECT_NEAR(HueOf(look.ReusablePixels[0]), 0.1f, 1e-4f);
  EXPECT_NEAR(HueOf(look.ReusablePixels[1]), 0.15f, 1e-4f);
  EXPECT_NEAR(HueOf(look.ReusablePixels[2]), 0.05f, 1e-4f);
  EXPECT_NEAR(SatOf(look.ReusablePixels[0]), 0.6f, 1e-5f);
  EXPECT_EQ(look.currentTextureHue, 0.1f);

  ASSERT_TRUE(look.UpdateTextureHueAndSaturation(-1, 2));  // 0.6 x 2 = 1.2, remainder 0.2
  EXPECT_NEAR(SatOf(look.ReusablePixels[0]), 0.2f, 1e-4f);
  EXPECT_NEAR(HueOf(look.ReusablePixels[0]), 0.9f, 1e-4f);
}

TEST(SurfaceLook, FollowUpRecoloursOnlyWhenTheTargetMoves) {
  const std::vector<Color> texels = {FromHSV(0.3f, 0.5f, 0.5f), Color(0.2f, 0.4f, 0.6f, 0.3f)};
  struct Case {
    bool override_;
    float hue;
    bool atSetUp;
  };
  for (const Case& c : {Case{false, 0.7f, false}, Case{true, -1, true}, Case{true, 0.7f, true}}) {
    SlimeLook look;
    look.OverrideMaterialHue = c.override_;
    look.MaterialHue = c.hue;
    EXPECT_EQ(look.SetUpTextureHue(texels), c.atSetUp);
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(look.HueFollowUp());
    if (c.atSetUp) {
      for (const Color& p : look.ReusablePixels) EXPECT_EQ(p.a, 1.0f);  // rebuilt texels are opaque
    }
  }
  SlimeLook look;
  look.SetUpTextureHue(texels);
  look.OverrideMaterialHue = true;
  look.MaterialHue = 0.5f;
  EXPECT_TRUE(look.HueFollowUp());
  EXPECT_FALSE(look.HueFollowUp());

  SlimeLook untextured;
  untextured.OverrideMaterialHue = true;
  untextured.MaterialHue = 0.5f;
  EXPECT_FALSE(untextured.SetUpTextureHue({}));
  EXPECT_FALSE(untextured.HueFollowUp());
}

using Refraction = SheetTest;

TEST_F(Refraction, OffFromTheStartLeavesTheGridUVs) {
  EXPECT_FALSE(sheet.isRefractionAltered);
  for (int f = 0; f < 3; ++f) EXPECT_FALSE(StepWith({Finger(0, {0, 0}, {0.1f, 0})}, f).uvsChanged);
  for (const Vector2& uv : sheet.AllUVs) EXPECT_EQ(uv, Vector2::zero());
  EXPECT_EQ(sheet.GridUVs[static_cast<size_t>(sheet.vindex(39, 37))], Vector2(1, 1));
}

TEST_F(Refraction, SlopeShiftsAllButTheFirstColumnAndRow) {
  sheet.LevelOfRefraction = 2;
  for (size_t i = 0; i < sheet.newPos->size(); ++i) (*sheet.newPos)[i].z = 0.01f * static_cast<float>(i);
  ASSERT_TRUE(sheet.CheckRefractionUV());
  const auto& p = *sheet.newPos;
  auto plain = [&](int x, int y) {
    const Vector3 q = p[static_cast<size_t>(sheet.vindex(x, y))];
    return Vector2((q.x + 5) / 10, (q.y + 5) / 10);
  };
  auto uv = [&](int x, int y) { return sheet.AllUVs[static_cast<size_t>(sheet.vindex(x, y))]; };
  EXPECT_EQ(uv(0, 0), plain(0, 0));
  EXPECT_NEAR(uv(0, 5).x, plain(0, 5).x, 1e-6f);         // first column: no x shift
  EXPECT_NEAR(uv(0, 5).y, plain(0, 5).y - 0.8f, 1e-5f);  // 40 vertices x 0.01 x 2
  EXPECT_NEAR(uv(5, 0).y, plain(5, 0).y, 1e-6f);         // first row: no y shift
  EXPECT_NEAR(uv(5, 0).x, plain(5, 0).x - 0.02f, 1e-6f);
  EXPECT_TRUE(sheet.isRefractionAltered);
  sheet.LevelOfRefraction = 0;  // one more plain pass, then idle
  EXPECT_TRUE(sheet.CheckRefractionUV());
  EXPECT_EQ(uv(5, 5), plain(5, 5));
  EXPECT_FALSE(sheet.CheckRefractionUV());
}

TEST(SheetNormals, AreaWeightedAndFacingTheViewer) {
  // Two triangles share vertex 0; the larger one (in the z = x plane) outweighs the smaller flat one.
  const std::vector<Vector3> pos = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, -3, 0}, {3, -3, 3}};
  const std::vector<int> tris = {0, 1, 2, 0, 3, 4};
  std::vector<Vector3> n(pos.size());
  ComputeVertexNormals(pos, tris, n);
  const Vector3 small = Vector3::Cross(pos[1] - pos[0], pos[2] - pos[0]);
  const Vector3 large = Vector3::Cross(pos[3] - pos[0], pos[4] - pos[0]);
  const Vector3 expected = (small + large).normalized();
  EXPECT_NEAR(n[0].x, expected.x, 1e-6f);
  EXPECT_NEAR(n[0].z, expected.z, 1e-6f);
  EXPECT_EQ(n[1], small.normalized());
  FaceNormalsToViewer(n);
  for (const Vector3& v : n) EXPECT_LE(v.z, 0.0f);
  EXPECT_NEAR(n[3].magnitude(), 1.0f, 1e-6f);
}

// The per-cell gathering (four vertices at a time) must give the bits of the per-triangle sums: on jittered
// grids of several widths (so partial groups of four occur), with some vertices pulled onto
// their neighbours (zero-area faces and signed zeros).
TEST(SheetNormals, GridGatheringGivesTheSameBitsAsTheTriangleSums) {
  for (const auto& [lx, ly] : {std::pair{7, 7}, std::pair{9, 8}, std::pair{40, 38}}) {
    SlimeSheet sheet;
    sheet.LimitX = lx;
    sheet.LimitY = ly;
    sheet.Init();
    std::mt19937 random(static_cast<unsigned>(lx));
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    std::vector<Vector3> pos = sheet.PositionOriginal;
    for (size_t i = 0; i < pos.size(); ++i) {
      pos[i] += Vector3(jitter(random), jitter(random), jitter(random));
      if (i % 11 == 5) pos[i] = pos[i - 1];
    }
    std::vector<Vector3> expected(pos.size()), got(pos.size());
    ComputeVertexNormals(pos, sheet.tris, expected);
    GridNormals grid;
    grid.Resize(lx, ly);
    grid.Compute(pos, got);
    for (size_t i = 0; i < pos.size(); ++i)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(std::bit_cast<uint32_t>(got[i][c]), std::bit_cast<uint32_t>(expected[i][c]))
            << lx << " x " << ly << ", vertex " << i << ", component " << c;
  }
}

// Turned toward the viewer four at a time, each normal as one at a time: those facing away (also
// too short to normalise), those already facing the viewer or edge-on (either zero), a NaN; eleven,
// so the last three go the scalar way.
TEST(SheetNormals, TurningTowardTheViewerFourAtATimeKeepsTheBits) {
  const std::vector<Vector3> normals = {{0.6f, 0, 0.8f},   {0, 0, -1},         {1, 0, 0},       {0, 1, -0.0f},
                                        {1e-6f, 0, 1e-6f}, {0.3f, 0.4f, 0.5f}, {NAN, 0, 1},     {0, 0, NAN},
                                        {-0.6f, 0, 0.8f},  {0, 0, 2},          {0, 0.5f, -0.5f}};
  std::vector<Vector3> got = normals;
  FaceNormalsToViewer(got);
  for (size_t i = 0; i < normals.size(); ++i) {
    const Vector3 n = normals[i];
    const Vector3 expected = n.z > 0 ? Vector3(n.x, n.y, -n.z).normalized() : n;
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(std::bit_cast<uint32_t>(got[i][c]), std::bit_cast<uint32_t>(expected[c])) << i << ", " << c;
  }
}

TEST_F(Refraction, SheetNormalsFaceTheViewerDuringAPress) {
  for (int f = 0; f < 5; ++f) StepWith({Finger(0, {0, 0}, {0.3f, 0.2f})}, f);
  for (const Vector3& v : sheet.normals) {
    EXPECT_LE(v.z, 0.0f);
    EXPECT_NEAR(v.magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_LT(sheet.normals[0].z, -0.99f);  // the corner lies nearly flat
}

}  // namespace
}  // namespace gx::test
