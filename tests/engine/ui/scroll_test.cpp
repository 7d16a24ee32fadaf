// The scroll view under a finger: drag, glide after release, spring back at the ends, stopping.
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class Scrolling : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = Box("List", canvas, 0, 200, 1080, 1000);
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* c = NewUIObject("Content", view->transform());
    content = RectOf(c);
    content->anchorMin = {0, 1}, content->anchorMax = {1, 1}, content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* v = c->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    c->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 50; ++i) {
      GameObject* row = Box("Row" + std::to_string(i), c, 0, 0, 100, 100);
      row->AddComponent<LayoutElement>()->preferredHeight = 100;
      row->AddComponent<Button>()->onClick.AddListener([this] { clicks++; });
    }
    scroll->content = content;
    ForceUpdateCanvases();
  }
  // A finger dragging up by `dy` over `frames` frames, then lifting.
  void Fling(float dy, int frames, bool lift = true) {
    Vector2 p{540, 400};
    EventSystem::PointerDown(7, p);
    for (int i = 1; i <= frames; ++i) {
      EventSystem::PointerMove(7, p + Vector2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
      host.Frame();
    }
    if (lift) EventSystem::PointerUp(7, p + Vector2{0, dy});
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
};

TEST_F(Scrolling, AFlingGlidesSlowsDownAndStops) {
  Fling(300, 5);
  float released = content->anchoredPosition.y;
  EXPECT_NEAR(released, 300 - 60, 1);  // followed the finger from where the drag began (its first step)
  EXPECT_GT(scroll->velocity.y, 1000);
  EXPECT_EQ(clicks, 0);  // the drag took the press away from the row's button
  host.Frame();
  float v1 = scroll->velocity.y;
  host.RunFrames(10);
  EXPECT_GT(content->anchoredPosition.y, released + 100);  // still gliding
  EXPECT_LT(scroll->velocity.y, v1);
  host.RunSeconds(8);
  EXPECT_EQ(scroll->velocity.y, 0);
  float rest = content->anchoredPosition.y;
  host.RunFrames(5);
  EXPECT_EQ(content->anchoredPosition.y, rest);
  EXPECT_LE(rest, 5000 - 1000 + 0.5f);  // never beyond the bottom end once settled
}

TEST_F(Scrolling, StopMovementEndsTheGlideWhereItIs) {
  Fling(300, 5);
  host.RunFrames(3);
  scroll->StopMovement();
  float at = content->anchoredPosition.y;
  host.RunFrames(10);
  EXPECT_EQ(content->anchoredPosition.y, at);
  // A finger that lands on a gliding list stops it as well.
  Fling(300, 5);
  host.RunFrames(2);
  EventSystem::PointerDown(8, {540, 500});
  float held = content->anchoredPosition.y;
  host.RunFrames(5);
  EXPECT_EQ(content->anchoredPosition.y, held);
  EventSystem::PointerUp(8, {540, 500});
  EXPECT_EQ(clicks, 1);  // a still finger is a tap on the row under it
}

TEST_F(Scrolling, ASecondFingerDoesNotTakeOverTheDrag) {
  EventSystem::PointerDown(1, {540, 400});
  EventSystem::PointerMove(1, {540, 600});
  float at = content->anchoredPosition.y;
  EventSystem::PointerDown(2, {300, 900});
  EventSystem::PointerMove(2, {300, 300});  // would pull the list back down by 600
  EXPECT_EQ(content->anchoredPosition.y, at);
  EventSystem::PointerUp(2, {300, 300});
  EXPECT_TRUE(scroll->dragging());
  EventSystem::PointerMove(1, {540, 700});
  EXPECT_NEAR(content->anchoredPosition.y, at + 100, 0.5f);
  EventSystem::PointerUp(1, {540, 700});
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(Scrolling, PulledPastTheTopItResistsAndSpringsBack) {
  Fling(-400, 8, false);
  float pulled = content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -400);  // rubber band: less than the finger moved
  EventSystem::PointerUp(7, {540, 0});
  host.RunSeconds(1.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
  EXPECT_EQ(scroll->velocity.y, 0);
}

}  // namespace
}  // namespace gx::test
