// Strokes land on the texture exactly along the finger's path, without gaps however fast the
// finger moves or however long the frames are, and are reported as they start and end.
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "tests/engine/paint/PaintFixture.h"

namespace gx::test {
namespace {

class DragPainterTest : public PaintFixture {};

// Distance of a point from the segment a-b.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab));
  return Vector2::Distance(p, a + ab * t);
}

TEST_F(DragPainterTest, AFastDragPaintsItsWholePathAndNothingElse) {
  const Vector2 a{8, 20}, b{56, 44};
  Down(a.x, a.y);
  EXPECT_EQ(painter->begins, 1);
  EXPECT_EQ(painter->ends, 0);
  Move(b.x, b.y);  // 54 pixels in one frame: many times the brush's size
  EXPECT_GT(painter->dabsLastFrame(), 20);
  Up(b.x, b.y);
  EXPECT_EQ(painter->ends, 1);
  EXPECT_FALSE(painter->isPainting());

  auto pic = Painted();
  int onPath = 0, strays = 0, gaps = 0;
  for (int y = 0; y < kScreen; ++y)
    for (int x = 0; x < kScreen; ++x) {
      const float d = DistanceToSegment({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, a, b);
      const Color c = pic->GetPixel(x, y);
      if (d < 1.0f) {
        ++onPath;
        if (!IsPaint(c)) ++gaps;
      } else if (d > 4.5f && !IsBlank(c)) {
        ++strays;
      }
    }
  EXPECT_GT(onPath, 50);
  EXPECT_EQ(gaps, 0) << "the stroke has holes";
  EXPECT_EQ(strays, 0) << "paint away from the path";
  // The shared material never sees the paint.
  EXPECT_EQ(shared->mainTexture(), picture);
}

// A long frame brings several of the finger's positions at once (the touch-down among them, or
// not): the paint goes round the corner the finger went, from where it touched down, and never
// along the straight line between the frames' end points.
TEST_F(DragPainterTest, ALongFramePaintsTheWayTheFingerWent) {
  const Vector2 a{8, 10}, b{56, 10}, c{56, 54};
  for (const bool downInItsOwnFrame : {true, false}) {
    SCOPED_TRACE(downInItsOwnFrame ? "touch-down in its own frame" : "touch-down in the long frame");
    texture->Clear();
    Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = a.x, .y = a.y});
    if (downInItsOwnFrame) host.Frame();
    for (float x = a.x + 6; x <= b.x; x += 6)
      Input::PushEvent({.type = InputEvent::Type::FingerMove, .finger = 1, .x = x, .y = a.y});
    Input::PushEvent({.type = InputEvent::Type::FingerMove, .finger = 1, .x = c.x, .y = c.y});
    host.Frame();
    Up(c.x, c.y);
    EXPECT_FALSE(painter->isPainting());

    auto pic = Painted();
    int onPath = 0, strays = 0, gaps = 0;
    for (int y = 0; y < kScreen; ++y)
      for (int x = 0; x < kScreen; ++x) {
        const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = std::min(DistanceToSegment(p, a, b), DistanceToSegment(p, b, c));
        const Color col = pic->GetPixel(x, y);
        if (d < 1.0f) {
          ++onPath;
          if (!IsPaint(col)) ++gaps;
        } else if (d > 4.5f && !IsBlank(col)) {
          ++strays;
        }
      }
    EXPECT_GT(onPath, 100);
    EXPECT_EQ(gaps, 0) << "the stroke has holes";
    EXPECT_EQ(strays, 0) << "paint off the finger's way (a corner cut)";
  }
}

TEST_F(DragPainterTest, TouchesOffTheSurfaceOrOverTheInterfaceStartNoStroke) {
  sheet->transform()->localPosition = {1.5f, 0, 0};  // the left quarter of the view is bare
  Down(4, 32);
  EXPECT_EQ(painter->begins, 0);
  Move(60, 32);  // dragging onto the sheet later does not start one either
  Up(60, 32);
  EXPECT_EQ(painter->begins, 0);
  EXPECT_FALSE(sheet->GetComponent<PaintableSurface>()->isPrepared()) << "prepared before any paint";

  Fingers::SetOverUITest([](Vector2) { return true; });
  Down(50, 32);
  EXPECT_EQ(painter->begins, 0);
  Up(50, 32);
  Fingers::SetOverUITest(nullptr);
}

TEST_F(DragPainterTest, ATapIsOneDabAndSwitchingTheToolOffEndsTheStroke) {
  Down(32, 32);
  auto pic = Painted();
  EXPECT_TRUE(IsPaint(pic->GetPixel(32, 32)));
  EXPECT_TRUE(IsBlank(pic->GetPixel(40, 32)));
  painter->gameObject()->SetActive(false);
  EXPECT_EQ(painter->ends, 1) << "the bars would stay hidden";
  Up(32, 32);
  EXPECT_EQ(painter->ends, 1);
}

TEST_F(DragPainterTest, TheDecalShapesTheDabUprightOnScreen) {
  // Coverage only on the decal's left half.
  auto decal = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32, false);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) decal->SetPixel(x, y, {1, 1, 1, x < 8 && y >= 4 ? 1.0f : 0.0f});
  decal->Apply();
  brush->decalTexture = decal;
  brush->radius = 0.5f;  // 16 pixels
  Down(32, 32);
  Up(32, 32);
  auto pic = Painted();
  EXPECT_TRUE(IsPaint(pic->GetPixel(26, 36)));  // left, a little up
  EXPECT_TRUE(IsBlank(pic->GetPixel(38, 36)));  // right half: no coverage
  EXPECT_TRUE(IsBlank(pic->GetPixel(26, 20)));  // bottom quarter: none either
}

TEST_F(DragPainterTest, OpacityBlendsOverWhatIsThere) {
  brush->opacity = 0.5f;
  brush->decalTexture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);  // solid
  Down(32, 32);
  Up(32, 32);
  const Color c = Painted()->GetPixel(32, 32);
  EXPECT_NEAR(c.r, 1.0f, 0.02f);
  EXPECT_NEAR(c.g, 0.5f, 0.03f);
  EXPECT_NEAR(c.b, 0.5f, 0.03f);
}

}  // namespace
}  // namespace gx::test
