// The scroll-to-top sweep: its 33 frames from far down to the top, the rest at the top, a touch
// stopping it where it is (the list then follows the finger), and the coin bars it switches.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/shell/SetViewportTop.h"
#include "tests/game/shell/ShellFixture.h"

namespace gx::test {
namespace {

// Opens a panel holding a scrolling list and records where the sweep puts the list's content frame
// by frame. Showing the panel starts the sweep after a short delay, and hiding it ends that
// opening, so tests toggle the panel and then step frames. Touches go through the input queue and
// reach the list through the real UI system, which lets the scroll view and the sweep act on the
// same content.
class Sweep : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    UISystem::Install();
    LoadScene([](Scene&) {});
    GameObject* canvas = NewUIObject("MainCanvas");
    canvas->AddComponent<Canvas>();
    panel = NewUIObject("SlimeSelectorPanel", canvas->transform());
    // Leaves the bottom 200 units uncovered, so that a touch at y 100 misses the panel.
    RectOf(panel)->Stretch(0, 200, 0, 200);
    panel->AddComponent<Image>();
    // Hidden from the start, so that each test decides when the first opening happens.
    panel->SetActive(false);
    GameObject* view = NewUIObject("List", panel->transform());
    RectOf(view)->Stretch();
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* c = NewUIObject("Content", view->transform());
    content = RectOf(c);
    // Anchors and pivot at the top edge make y = 0 the top of the list and larger values further
    // down.
    content->anchorMin = {0, 1}, content->anchorMax = {1, 1}, content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 6000};  // 60 rows of 100: 2000 lies well inside the list
    scroll->content = content;
    sweep = AddSetViewportTop(*panel, {content});
  }
  // Frames from the panel showing until the content is first placed.
  void ShowAndWaitForTheFirstStep() {
    // 777 is a marker that the sweep does not produce: its steps go from 800 to 720. Any other
    // value means that the first step has happened. The 60-frame limit ends the loop if it never
    // does.
    content->anchoredPosition = {0, 777};
    panel->SetActive(true);
    for (int i = 0; i < 60 && content->anchoredPosition.y == 777; ++i) host.Frame();
  }

  GameObject* panel = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  SetViewportTop* sweep = nullptr;
};

TEST_F(Sweep, GlidesFromFarDownToTheTopInThirtyThreeFramesThenRests) {
  content->sizeDelta = {0, 0};
  scroll->content = {};  // the sweep's own placements, with no scroll view pulling at the ends
  content->anchoredPosition = {0, 777};
  panel->SetActive(true);
  float shownAt = Time::time();
  EXPECT_TRUE(sweep->scrolling);
  EXPECT_TRUE(headerBar) << "the header coin bar shows over the list";
  std::vector<float> seen;
  for (int i = 0; i < 60; ++i) {
    host.Frame();
    float y = content->anchoredPosition.y;
    if (y == 777) continue;
    // The tolerance is one and a half frames, because a step can fall only on a frame.
    if (seen.empty()) { EXPECT_NEAR(Time::time() - shownAt, 0.3f, 1.5f / 60) << "starts 0.3 s after showing"; }
    seen.push_back(y);
  }
  // Steps of 80 lead from 1920 to 640, steps of 50 to 90 and steps of 20 to -10: 1 + 16 + 11 + 5 =
  // 33 positions, the last one slightly past the top.
  const std::vector<float> expected = {1920, 1840, 1760, 1680, 1600, 1520, 1440, 1360, 1280, 1200, 1120,
                                       1040, 960,  880,  800,  720,  640,  590,  540,  490,  440,  390,
                                       340,  290,  240,  190,  140,  90,   70,   50,   30,   10,   -10};
  // Asks for at least six frames beyond the glide, so that the pause and the rest at 0 are really
  // observed.
  ASSERT_GE(seen.size(), expected.size() + 6);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << "frame " << i;
  EXPECT_FLOAT_EQ(seen[expected.size()], -10) << "one frame's pause before it settles";
  for (size_t i = expected.size() + 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], 0) << "frame " << i;
  EXPECT_FALSE(sweep->scrolling);
  EXPECT_EQ(content->anchoredPosition.x, 0);

  panel->SetActive(false);
  EXPECT_FALSE(headerBar) << "the bottom bar comes back";
}

TEST_F(Sweep, ATouchOnTheListStopsItWhereItIsAndTheListFollowsTheFinger) {
  ShowAndWaitForTheFirstStep();
  // Five more steps of 80 take the content from 1920 to 1520, far from the top when the finger
  // lands.
  for (int i = 0; i < 5; ++i) host.Frame();
  Touch({540, 900}, 3);
  host.Frame();
  float stopped = content->anchoredPosition.y;
  EXPECT_GT(stopped, 1000);
  // At most 27 steps are left, so 30 frames would have carried an unstopped sweep past its last
  // step.
  for (int i = 0; i < 30; ++i) host.Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, stopped) << "no more sweep steps";
  EXPECT_TRUE(sweep->scrolling) << "stays set, as the list's own flag";

  // Dragging down by 300 pixels moves the list towards its top by as much (after the drag threshold).
  for (int i = 1; i <= 10; ++i) {
    Input::PushEvent(
        {.type = InputEvent::Type::FingerMove, .finger = 3, .x = 540, .y = 900.0f - 30.0f * static_cast<float>(i)});
    host.Frame();
  }
  // The finger travels 10 x 30 = 300 pixels. The drag threshold may swallow part of that, hence a
  // range rather than an exact distance.
  EXPECT_LT(content->anchoredPosition.y, stopped - 200);
  EXPECT_GT(content->anchoredPosition.y, stopped - 310);
}

TEST_F(Sweep, ATouchElsewhereLeavesItAndShowingAgainRestartsIt) {
  ShowAndWaitForTheFirstStep();
  Touch({540, 100}, 4);  // below the panel
  // After the first step 32 remain, then the pause and the settling at 0, about 34 frames in all;
  // 45 leaves some room.
  for (int i = 0; i < 45; ++i) host.Frame();
  EXPECT_EQ(content->anchoredPosition.y, 0);
  // Lifts the finger so that the second opening does not begin with a touch held down.
  Input::PushEvent({.type = InputEvent::Type::FingerUp, .finger = 4, .x = 540, .y = 100});
  panel->SetActive(false);
  host.Frame();
  ShowAndWaitForTheFirstStep();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1920);
}

TEST_F(Sweep, KeepsTheBannerHiddenEveryFrameAndSaysSoOncePerOpening) {
  int hides = 0;
  // Refers to a local counter, which is fine because no frame runs between the end of the test and
  // TearDown clearing the hooks.
  ShellHooks::calls().HideBanner = [&hides] { ++hides; };
  LogCapture log;
  auto said = [&log] {
    int n = 0;
    for (const LogLine& l : log.lines()) n += l.text == "Disable Banner";
    return n;
  };
  panel->SetActive(true);
  for (int i = 0; i < 20; ++i) host.Frame();
  EXPECT_GE(hides, 20);
  EXPECT_EQ(said(), 1);
  panel->SetActive(false);
  host.Frame();
  // A second opening must log the line once more, giving two in total, however many frames each
  // opening lasts.
  panel->SetActive(true);
  for (int i = 0; i < 5; ++i) host.Frame();
  EXPECT_EQ(said(), 2);
}

}  // namespace
}  // namespace gx::test
