// Rectangle placement, canvas scaling and automatic layout.
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

// Each test sets anchors, sizes or layout components, forces one layout pass with
// ForceUpdateCanvases and compares the resulting rectangles with hand-worked numbers. Nothing is
// read before that pass, since the rectangles come from it and not from the assignments. The cases
// run from a single anchored child, through the root canvas scale, to groups that place their
// children and fitters that size their own object. Positions are checked either as world corners
// or as localPosition plus the pivot-relative rect.
class Layouts : public UIFixture {};

TEST_F(Layouts, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect worldRect;  // in a 400 x 200 parent at the origin
  };
  // With anchors together, sizeDelta is the size itself; with anchors apart, it is added to the
  // span between them. Second row: the anchor is at (0, 200), the pivot goes to (10, 180), and a
  // top-left pivot puts the bottom edge at 180 - 50 = 130. Third row: 400 - 20 = 380 wide and 200
  // - 40 = 160 tall, centred, so it starts at (10, 20).
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
      {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 130, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},  // stretched with insets
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {0, 5, 400, 30}},           // a bottom bar
      {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {40, 40}, {352, 152, 40, 40}},        // a corner badge
  };
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* parent = Box("Parent", canvas, 0, 0, 400, 200);
  for (const Case& c : cases) {
    GameObject* go = NewUIObject("Child", parent->transform());
    RectTransform* rt = RectOf(go);
    rt->anchorMin = c.anchorMin, rt->anchorMax = c.anchorMax, rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos, rt->sizeDelta = c.size;
    ForceUpdateCanvases();
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so this pair pins down both position
    // and size.
    EXPECT_NEAR(corners[0].x, c.worldRect.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.worldRect.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.worldRect.xMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, c.worldRect.yMax(), 1e-3f);
    Destroy(go);
    host.Frame();
  }
}

TEST_F(Layouts, RootCanvasScalesFromThePortraitReference) {
  using M = Canvas::ScreenMatchMode;
  struct Case {
    int w, h;
    M mode;
    float scale;
  };
  // Expand takes the smaller of the two screen-to-reference ratios and Shrink the larger. For 1536
  // x 2048 the ratios are 1.42 and 1.07, so Expand gives 1.07. For 1080 x 2400 they are 1 and
  // 1.25: Shrink gives 1.25 and the match mode here their geometric mean.
  const Case cases[] = {
      {1080, 1920, M::Expand, 1},
      {540, 960, M::Expand, 0.5f},
      {2160, 3840, M::Expand, 2},
      {1080, 2400, M::Expand, 1},               // a taller phone: the extra height is free
      {1536, 2048, M::Expand, 2048.0f / 1920},  // a tablet: the whole height still fits
      {1080, 2400, M::MatchWidthOrHeight, std::sqrt(1.25f)},
      {1080, 2400, M::Shrink, 1.25f},
  };
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* box = Box("Box", canvas, 0, 0, 1080, 1920);
  // One canvas serves every case, so a scale left over from the previous screen size or mode would
  // fail the next case.
  for (const Case& c : cases) {
    Screen::Set(c.w, c.h);
    canvas->GetComponent<Canvas>()->screenMatchMode = c.mode;
    ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
    Vector3 corners[4];
    RectOf(box)->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1080 * c.scale, 1e-2f);
    // The canvas rectangle is in canvas units and must cover the whole screen once scaled: the
    // tablet's canvas is 1440 x 1920 units, wider than the reference.
    Rect cr = RectOf(canvas)->rect();
    EXPECT_NEAR(cr.width * c.scale, c.w, 1e-2f);
    EXPECT_NEAR(cr.height * c.scale, c.h, 1e-2f);
  }
}

TEST_F(Layouts, VerticalListWithPaddingSpacingAndAFittedContent) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* content = NewUIObject("Content", canvas->transform());
  RectTransform* crt = RectOf(content);
  // Anchored along the top edge with a top pivot, so the fitted height grows downward and the top
  // edge stays put.
  crt->anchorMin = {0, 1}, crt->anchorMax = {1, 1}, crt->pivot = {0.5f, 1};
  crt->sizeDelta = {0, 0};
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the sums below show.
  v->padding = {10, 20, 30, 40};
  v->spacing = 5;
  v->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    GameObject* row = NewUIObject("Row" + std::to_string(i), content->transform());
    row->AddComponent<LayoutElement>()->preferredHeight = 100.0f + static_cast<float>(i);
    rows.push_back(RectOf(row));
  }
  GameObject* hidden = NewUIObject("Hidden", content->transform());
  hidden->AddComponent<LayoutElement>()->preferredHeight = 1000;
  // An inactive child must add neither its height nor a gap; counted, this one would make the
  // content over 1000 units taller.
  hidden->SetActive(false);
  ForceUpdateCanvases();

  EXPECT_FLOAT_EQ(crt->rect().height, 30 + 100 + 101 + 102 + 2 * 5 + 40);
  // Row tops fall at -30, -135 and -241: each step is the row's height plus the spacing of 5.
  float y = -30;  // from the content's top edge
  for (int i = 0; i < 3; ++i) {
    Rect r = rows[i]->rect();
    EXPECT_FLOAT_EQ(r.width, 1080 - 10 - 20);
    EXPECT_FLOAT_EQ(r.height, 100.0f + static_cast<float>(i));
    EXPECT_FLOAT_EQ(rows[i]->localPosition.y + r.yMax(), y) << i;  // top edge in the content's space
    EXPECT_FLOAT_EQ(rows[i]->localPosition.x + r.xMin(), -540 + 10);
    y -= 100.0f + static_cast<float>(i) + 5;
  }
}

TEST_F(Layouts, GridWrapsIntoRowsAndAspectFitterKeepsTheShape) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* grid = Box("Grid", canvas, 0, 0, 330, 1000);
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 20};
  g->padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(RectOf(NewUIObject("Cell", grid->transform())));
  GameObject* pic = Box("Picture", canvas, 0, 0, 300, 10);
  auto* fit = pic->AddComponent<AspectRatioFitter>();
  fit->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  fit->aspectRatio = 1.5f;
  ForceUpdateCanvases();

  // 330 wide with 5 px padding fits three 100 px columns with 10 px gaps; the fourth wraps.
  auto topLeft = [](RectTransform* rt) {
    // The rect is relative to the cell's pivot, so adding localPosition gives the corner in the
    // grid's space wherever the pivot is.
    return Vector2{rt->localPosition.x + rt->rect().xMin(), rt->localPosition.y + rt->rect().yMax()};
  };
  EXPECT_EQ(topLeft(cells[0]), (Vector2{5, 1000 - 5}));
  EXPECT_EQ(topLeft(cells[2]), (Vector2{5 + 2 * 110, 1000 - 5}));
  EXPECT_EQ(topLeft(cells[3]), (Vector2{5, 1000 - 5 - 70}));
  // Axis 1 asks for the height at a width of 330: two rows of 50, the 20 gap and the padding make
  // 130, whatever the grid's present height of 1000.
  EXPECT_FLOAT_EQ(g->Preferred(*RectOf(grid), 1, 330), 5 + 50 + 20 + 50 + 5);
  // The fitter overrides the height of 10 set above: 300 / 1.5 = 200.
  EXPECT_FLOAT_EQ(RectOf(pic)->rect().height, 200);
}

}  // namespace
}  // namespace gx::test
