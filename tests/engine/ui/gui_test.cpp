// The immediate-mode pass: a picture fit into a top-left rectangle, and a repeat press area.
#include "engine/ui/GUI.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class Picker : public ComponentOf<Picker>, public IImmediateGUI {
 public:
  Rect area{100, 200, 400, 400};
  float aspect = 2;
  int presses = 0;
  Vector2 at;
  void OnGUI() override {
    GUI::DrawTexture(area, nullptr, ScaleMode::ScaleToFit, true, aspect);
    GUI::SetColor(Color(1, 1, 1, 0));
    if (GUI::RepeatButton(area, "")) {
      presses++;
      at = GUI::mousePosition();
    }
  }
};

class ImmediateMode : public UIFixture {};

TEST_F(ImmediateMode, DrawsFitToTheRectangleAndReportsAPressEveryPassWhileHeld) {
  Picker* p = NewGameObject("Picker")->AddComponent<Picker>();
  UIBatch batch;
  ImmediateGUI::RunPass(batch);
  // A 2:1 picture in a 400 x 400 square: full width, 200 tall, centred; y flipped to the screen.
  ASSERT_EQ(batch.quads.size(), 1u);  // the invisible press area draws nothing
  EXPECT_EQ(batch.quads[0].pos[0], (Vector2{100, 1920 - 200 - 300}));
  EXPECT_EQ(batch.quads[0].pos[2], (Vector2{500, 1920 - 200 - 100}));

  EventSystem::PointerDown(4, {300, 1920 - 250});  // 50 below the square's top edge
  for (int i = 0; i < 3; ++i) ImmediateGUI::RunPass(batch);
  EXPECT_EQ(p->presses, 3);
  EXPECT_EQ(p->at, (Vector2{300, 250}));
  EventSystem::PointerMove(4, {50, 1920 - 250});  // slid out of the square
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(p->presses, 3);
  EventSystem::PointerUp(4, {50, 1920 - 250});
  EventSystem::PointerDown(5, {50, 1920 - 250});  // starting outside and sliding in does not count
  EventSystem::PointerMove(5, {300, 1920 - 250});
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(p->presses, 3);
  p->SetEnabled(false);
  EventSystem::PointerDown(6, {300, 1920 - 250});
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(p->presses, 3);
}

}  // namespace
}  // namespace gx::test
