// What the interface draws: sliced and filled images, text, the batch's commands and clipping.
#include "engine/core/Log.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRender.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class Drawing : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    UseInterfaceFont();
    canvas = MakeCanvas("Canvas");
  }
  static float Area(const UIQuad& q) {  // shoelace over the four corners
    float a = 0;
    for (int i = 0; i < 4; ++i) a += q.pos[i].x * q.pos[(i + 1) % 4].y - q.pos[(i + 1) % 4].x * q.pos[i].y;
    return std::fabs(a) * 0.5f;
  }
  UIBatch batch;
  GameObject* canvas = nullptr;
};

TEST_F(Drawing, SlicedImageKeepsItsCornersAndFillsShowTheirShare) {
  auto sprite = Sprite::Create(nullptr, 64, 64, {16, 16, 16, 16});
  GameObject* panel = Box("Panel", canvas, 100, 100, 400, 200);
  Image* img = panel->GetComponent<Image>();
  img->sprite = sprite;
  img->type = Image::Type::Sliced;
  BuildUIBatch(batch);
  ASSERT_EQ(batch.quads.size(), 9u);
  const UIQuad& corner = batch.quads[0];
  EXPECT_EQ(corner.pos[0], (Vector2{100, 100}));
  EXPECT_EQ(corner.pos[2], (Vector2{116, 116}));  // 16 px border stays 16 px
  EXPECT_EQ(corner.uv[2], (Vector2{0.25f, 0.25f}));
  const UIQuad& middle = batch.quads[4];
  EXPECT_EQ(middle.pos[2], (Vector2{484, 284}));
  EXPECT_EQ(middle.uv[0], (Vector2{0.25f, 0.25f}));  // stretched: the sprite's whole middle
  EXPECT_EQ(middle.uv[2], (Vector2{0.75f, 0.75f}));
  // Squeezed below the sprite's own middle (8 px of a 40 px box, 32 in the sprite): one line of the
  // middle across the band, the corners as they were.
  RectOf(panel)->sizeDelta = {400, 40};
  BuildUIBatch(batch);
  ASSERT_EQ(batch.quads.size(), 9u);
  EXPECT_EQ(batch.quads[4].uv[0].y, 0.5f);
  EXPECT_EQ(batch.quads[4].uv[2].y, 0.5f);
  EXPECT_EQ(batch.quads[4].uv[0].x, 0.25f);
  EXPECT_EQ(batch.quads[3].uv[0].y, 0.5f);  // the side pieces of the band too
  EXPECT_EQ(batch.quads[0].uv[2], (Vector2{0.25f, 0.25f}));
  RectOf(panel)->sizeDelta = {400, 200};

  // Fills: the drawn area is the fill share of the rectangle.
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {{Image::FillMethod::Horizontal, 0, 0.3f},
                        {Image::FillMethod::Vertical, 1, 0.6f},
                        {Image::FillMethod::Radial360, 0, 0.25f},
                        {Image::FillMethod::Radial360, 2, 0.7f},
                        {Image::FillMethod::Radial360, 3, 1.0f}};
  img->type = Image::Type::Filled;
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    BuildUIBatch(batch);
    float area = 0;
    for (const UIQuad& q : batch.quads) area += Area(q);
    // Radial sweeps over a non-square rectangle cover the swept angle's share only at quarter turns.
    if (c.method != Image::FillMethod::Radial360 || c.amount == 0.25f || c.amount == 1.0f)
      EXPECT_NEAR(area, 400 * 200 * c.amount, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    else
      EXPECT_GT(area, 0);
  }
  img->fillAmount = 0;
  BuildUIBatch(batch);
  EXPECT_TRUE(batch.quads.empty());
}

TEST_F(Drawing, TextWrapsAlignsAndStaysOnWholePixels) {
  GameObject* go = Box("Title", canvas, 100, 1000, 300, 200);
  go->GetComponent<Image>()->SetEnabled(false);
  Text* text = go->AddComponent<Text>();
  text->text = "Squish the slime";
  text->fontSize = 40;
  float oneLine = text->preferredHeight(2000);
  EXPECT_GT(text->preferredWidth(), 250);
  EXPECT_NEAR(text->preferredHeight(200), 2 * oneLine, 1.0f);  // wraps at the space in a narrow box
  BuildUIBatch(batch);
  ASSERT_EQ(batch.draws.size(), 1u);
  EXPECT_NE(batch.draws[0].font, nullptr);
  EXPECT_EQ(batch.quads.size(), 14u);  // one quad per visible letter
  for (const UIQuad& q : batch.quads) {
    EXPECT_EQ(q.pos[0].x, std::round(q.pos[0].x));
    EXPECT_EQ(q.pos[0].y, std::round(q.pos[0].y));
    EXPECT_GE(q.pos[0].x, 100 - 2);
    EXPECT_LE(q.pos[2].x, 400 + 2);
  }
  // At a smaller screen the glyphs are made at the smaller pixel size, not scaled down.
  float bigW = batch.quads[0].pos[2].x - batch.quads[0].pos[0].x;
  Screen::Set(540, 960);
  BuildUIBatch(batch);
  float smallW = batch.quads[0].pos[2].x - batch.quads[0].pos[0].x;
  EXPECT_NEAR(smallW, bigW / 2, 1.0f);

  // A plain-colour element right after text joins the text's draw through the atlas's solid texel.
  GameObject* underline = Box("Underline", canvas, 100, 990, 300, 4);
  BuildUIBatch(batch);
  ASSERT_EQ(batch.draws.size(), 1u);
  EXPECT_EQ(batch.quads.back().uv[0], text->activeFont()->atlas().solidUV());
  EXPECT_EQ(text->activeFont()->atlas().pixels()[0], 255);
  Destroy(underline);
  host.Frame();

  text->alignment = TextAnchor::MiddleRight;
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  Screen::Set(1080, 1920);
  BuildUIBatch(batch);
  float right = -INFINITY;
  for (const UIQuad& q : batch.quads) right = std::max(right, q.pos[2].x);
  EXPECT_NEAR(right, 400, 4);
}

TEST_F(Drawing, SurvivesAMissingFont) {
  LogCapture log;
  EXPECT_EQ(Font::Load("Fonts/Missing.ttf"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font file could not be read: Fonts/Missing.ttf"));
  EXPECT_EQ(Font::FromBytes({1, 2, 3}, "junk"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font is not a readable TrueType file: junk"));
  Font::SetDefault(nullptr);
  GameObject* go = Box("Label", canvas, 0, 0, 100, 100);
  go->AddComponent<Text>()->text = "x";
  BuildUIBatch(batch);  // the image still draws; the text draws nothing
  EXPECT_EQ(batch.quads.size(), 1u);
}

TEST_F(Drawing, BatchKeepsDrawOrderGroupsByTextureAndClipsAndSkipsHidden) {
  GameObject* a = Box("A", canvas, 0, 0, 100, 100);
  GameObject* b = Box("B", canvas, 0, 0, 100, 100);
  GameObject* view = Box("View", canvas, 500, 500, 200, 200);
  view->AddComponent<RectMask2D>();
  GameObject* inside = Box("Inside", view, 10, 10, 50, 50);
  Box("Outside", view, 300, 300, 50, 50);  // fully clipped: not drawn
  GameObject* faded = Box("Faded", canvas, 0, 0, 10, 10);
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  a->GetComponent<Image>()->color = Color::red();
  b->AddComponent<CanvasGroup>()->alpha = 0.5f;
  BuildUIBatch(batch);
  ASSERT_EQ(batch.quads.size(), 4u);  // a, b, view, inside
  ASSERT_EQ(batch.draws.size(), 2u);  // unclipped a and b; then the mask (clipped to itself) and its child
  EXPECT_EQ(batch.draws[0].quadCount, 2);
  EXPECT_TRUE(batch.draws[1].clipped);
  EXPECT_EQ(batch.draws[1].clip, Rect(500, 500, 200, 200));
  EXPECT_EQ(batch.quads[0].color.r, 255);
  EXPECT_EQ(batch.quads[1].color.a, 128);
  EXPECT_EQ(batch.quads[3].pos[0], (Vector2{510, 510}));
  (void)inside;
}

}  // namespace
}  // namespace gx::test
