// Points of the 3D scene tested against the view and the interface through the main camera.
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/GuiHelpers.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class GuiHelpers : public CoreFixture {};

TEST_F(GuiHelpers, WorldPointsUnderAnElementAreOverTheInterface) {
  Screen::Set(1080, 1920);
  LoadScene([](Scene&) {});
  EXPECT_FALSE(Utilities::IsWorldVectorOverGUI({0, 0, 0}));  // no camera yet
  GameObject* camGo = NewGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->localPosition = {0, 0, -10};
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  // Half the view's height, so 10 world units span the 1920 pixels: 192 pixels to a unit.
  cam->orthographicSize = 5;
  GameObject* canvas = NewUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* bar = NewUIObject("BottomBar", canvas->transform());
  RectTransform* rt = RectOf(bar);
  // Stretched along the bottom edge and pivoted on it, so the height in sizeDelta grows upwards
  // from the edge.
  rt->anchorMin = {0, 0}, rt->anchorMax = {1, 0}, rt->pivot = {0.5f, 0};
  rt->sizeDelta = {0, 480};  // the lowest quarter of the screen
  bar->AddComponent<Image>();
  // No frame runs between building the bar and asking about it, so the layout is brought up to
  // date by hand.
  ForceUpdateCanvases();

  // One unit above the lower edge at -5 is pixel 192, inside the 480 pixel bar; y 0 is pixel 960,
  // well above it.
  EXPECT_TRUE(Utilities::IsWorldVectorOverGUI({0, -4, 0}));
  EXPECT_FALSE(Utilities::IsWorldVectorOverGUI({0, 0, 0}));
  bar->GetComponent<Image>()->raycastTarget = false;
  // The same point stops counting once the image no longer takes raycasts, though the bar is still
  // there.
  EXPECT_FALSE(Utilities::IsWorldVectorOverGUI({0, -4, 0}));
}

TEST_F(GuiHelpers, WorldPointsInsideTheViewAreOnScreen) {
  Screen::Set(1080, 1920);
  LoadScene([](Scene&) {});
  EXPECT_FALSE(Utilities::IsWorldVectorInScreen({0, 0, 0}));  // no camera: nothing is seen
  GameObject* camGo = NewGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->localPosition = {0, 0, -10};
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;  // 10 units high, 5.625 wide
  struct Case {
    Vector3 point;
    bool inside;
  };
  // Half the width is 5 * 1080 / 1920 = 2.8125, so x 2.8 is inside and 2.9 outside; 4.95 and -5.1
  // do the same around the half height of 5.
  for (Case c : {Case{{0, 0, 0}, true}, Case{{2.8f, 4.95f, 3}, true}, Case{{-2.8f, -4.95f, 0}, true},
                 Case{{2.9f, 0, 0}, false}, Case{{0, -5.1f, 0}, false}})
    EXPECT_EQ(Utilities::IsWorldVectorInScreen(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

}  // namespace
}  // namespace gx::test
