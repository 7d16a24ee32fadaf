// What a touch finds: the topmost element through canvases, nested canvases, groups and clips.
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class HitTests : public UIFixture {};

TEST_F(HitTests, TopmostElementThroughNestedCanvasesAndGroups) {
  GameObject* back = MakeCanvas("Back", 0);
  GameObject* front = MakeCanvas("Front", 5);
  GameObject* panel = Box("Panel", back, 100, 100, 600, 600);
  GameObject* button = Box("Button", panel, 50, 50, 200, 100);  // child: drawn over the panel
  GameObject* label = Box("Label", button, 0, 0, 200, 100);
  label->GetComponent<Image>()->raycastTarget = false;  // decoration only
  GameObject* overlay = Box("Overlay", front, 500, 500, 300, 300);
  // A nested canvas inside the back panel that sorts above the front canvas.
  GameObject* popupCanvas = MakeCanvas("PopupCanvas", 0, panel->transform());
  popupCanvas->GetComponent<Canvas>()->overrideSorting = true;
  popupCanvas->GetComponent<Canvas>()->sortingOrder = 10;
  GameObject* popup = Box("Popup", popupCanvas, 450, 450, 100, 100);  // (550..650) on screen
  // A plain nested canvas: part of its parent's order.
  GameObject* inner = MakeCanvas("Inner", 0, panel->transform());
  GameObject* innerBox = Box("InnerBox", inner, 300, 0, 100, 100);

  struct Case {
    Vector2 point;
    GameObject* expected;
  };
  const Case cases[] = {
      {{50, 50}, nullptr},    {{150, 400}, panel}, {{200, 200}, button},  // the label does not take touches
      {{520, 520}, overlay},                                              // front canvas over the back panel
      {{600, 600}, popup},     // the nested canvas sorts above the front canvas
      {{450, 150}, innerBox},  // a plain nested canvas is drawn after its earlier siblings
      {{900, 900}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Top(c.point), c.expected) << c.point.x << "," << c.point.y << " found "
                                        << (Top(c.point) ? Top(c.point)->name : "nothing");

  // A group that lets touches through exposes what is under it; a switched-off canvas hides its tree.
  front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(Top({520, 520}), panel);
  popupCanvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Top({600, 600}), panel);
  inner->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Top({450, 150}), panel);
  // A group below that ignores its parents takes touches again even under a pass-through group.
  auto* g = overlay->AddComponent<CanvasGroup>();
  g->ignoreParentGroups = true;
  EXPECT_EQ(Top({520, 520}), overlay);
  panel->SetActive(false);
  EXPECT_EQ(Top({150, 400}), nullptr);
  EXPECT_FALSE(IsPointOverUI({150, 400}));
  EXPECT_TRUE(IsPointOverUI({520, 520}));
}

TEST_F(HitTests, ClippedAndTransformedElements) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* viewport = Box("Viewport", canvas, 100, 100, 200, 200);
  viewport->AddComponent<RectMask2D>();
  viewport->GetComponent<Image>()->raycastTarget = false;
  GameObject* item = Box("Item", viewport, 0, 150, 200, 200);  // half outside the viewport's top
  GameObject* spun = Box("Spun", canvas, 600, 600, 200, 20);
  RectOf(spun)->pivot = {0.5f, 0.5f};
  RectOf(spun)->localRotation = Quaternion::Euler(0, 0, 90);  // now 20 wide, 200 tall around (600, 600)
  RectOf(spun)->localScale = {1.5f, 1, 1};

  EXPECT_EQ(Top({150, 280}), item);
  EXPECT_EQ(Top({150, 320}), nullptr);  // the item is there but clipped away
  EXPECT_EQ(Top({600, 690}), spun);
  EXPECT_EQ(Top({690, 600}), nullptr);
}

TEST_F(HitTests, FingersStartingOnTheInterfaceAreMarked) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box("Panel", canvas, 0, 0, 500, 500);
  ForceUpdateCanvases();
  EventSystem::PointerDown(1, {100, 100});
  EventSystem::PointerDown(2, {800, 800});
  EventSystem::PointerMove(1, {800, 800});  // leaving the panel keeps the mark
  EventSystem::PointerMove(2, {100, 100});
  EXPECT_TRUE(EventSystem::StartedOverUI(1));
  EXPECT_FALSE(EventSystem::StartedOverUI(2));
  EventSystem::PointerUp(1, {800, 800});
  EXPECT_TRUE(EventSystem::StartedOverUI(1));  // still known in the frame it lifts
  EventSystem::BeginFrame();
  EXPECT_FALSE(EventSystem::StartedOverUI(1));
}

}  // namespace
}  // namespace gx::test
