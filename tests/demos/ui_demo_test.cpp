// The interface demo driven by fingers through the frame loop, as a player would use it.
#include "apps/demos/UIDemo.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

// Runs the demo scene on the test host and touches it through the input queue. Elements are looked
// up by name when needed, because panels come and go and the list moves.
class UIDemo : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Screen::Set(720, 1280);
    // Clears fingers and interface state left by an earlier test before the handlers are
    // installed.
    EventSystem::Reset();
    Input::Reset();
    Input::Install();
    UISystem::Install();
    // The packaged folder must be set before the font, whose path is relative to it.
    DataFolders::SetPackaged(PackagedAssetsDir());
    Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
    LoadScene(Demos::BuildUI);
    // One frame runs before a test looks anything up or touches it.
    host.Frame();
  }
  void TearDown() override {
    Font::SetDefault(nullptr);
    EventSystem::Reset();
    Input::Reset();
    CoreFixture::TearDown();
  }
  // The centre is read at the moment of the call and passed on unchanged as a finger position. The
  // named object must exist at that time.
  Vector2 At(const std::string& name) { return RectOf(GameObject::Find(name))->WorldCenter(); }
  // Each event gets a frame of its own, so a press, its moves and its release are handled one
  // after another. The fixed finger number ties them into one touch.
  void Finger(InputEvent::Type type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.finger = 1;
    e.x = p.x, e.y = p.y;
    Input::PushEvent(e);
    host.Frame();
  }
  void Tap(const std::string& name) {
    // Taken once, so the release lands where the press did even if the element moves in between.
    Vector2 p = At(name);
    Finger(InputEvent::Type::FingerDown, p);
    Finger(InputEvent::Type::FingerUp, p);
  }
  std::string Status() { return GameObject::Find("StatusText")->GetComponent<Text>()->text; }
};

TEST_F(UIDemo, PanelOpensAndClosesWithItsAnimationAndItsControlsWork) {
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
  Tap("OpenButton");
  GameObject* box = GameObject::Find("Box");
  ASSERT_NE(box, nullptr);
  // The tap ran only two frames, so the opening animation has barely begun.
  EXPECT_LT(box->transform()->localScale.x, 0.8f);  // just started growing
  host.RunSeconds(0.5f);
  EXPECT_NEAR(box->transform()->localScale.x, 1, 1e-4f);

  Tap("SoundToggle");
  EXPECT_EQ(Status(), "Sounds off");
  // Drag the slider's handle to the far right.
  Vector2 handle = At("Handle");
  Finger(InputEvent::Type::FingerDown, handle);
  // 600 to the right on a 720 wide screen overshoots the slider's end; the value must stop at
  // 1.00.
  Finger(InputEvent::Type::FingerMove, handle + Vector2{600, 0});
  Finger(InputEvent::Type::FingerUp, handle + Vector2{600, 0});
  EXPECT_EQ(GameObject::Find("ValueText")->GetComponent<Text>()->text, "1.00");
  EXPECT_FLOAT_EQ(
      GameObject::Find("BoostTimer")->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->fillAmount, 1);

  Tap("CloseButton");
  // The closing state shows at once, but the panel stays until its animation has played.
  EXPECT_EQ(box->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Close");
  host.RunSeconds(0.5f);
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
}

TEST_F(UIDemo, FingersThatStartOnTheInterfaceAreMarkedForTheGame) {
  Finger(InputEvent::Type::FingerDown, At("Entry2"));
  ASSERT_EQ(Fingers::current().size(), 1u);
  EXPECT_TRUE(Fingers::current()[0].startedOverUI);
  Finger(InputEvent::Type::FingerUp, {0, 0});
  // A further frame after the release, so that the lifted finger is gone and the next press is the
  // only one listed.
  host.Frame();
  // Outside every element (the demo's backdrop takes no touches).
  Finger(InputEvent::Type::FingerDown, {5, 5});
  ASSERT_EQ(Fingers::current().size(), 1u);
  EXPECT_FALSE(Fingers::current()[0].startedOverUI);
}

TEST_F(UIDemo, EntriesAnswerTapsAndTheListGlides) {
  EXPECT_EQ(GameObject::Find("Content")->transform()->childCount(), 200);
  Tap("Entry1");
  // The shown numbers run one ahead of the object names: Entry1 is Slime 002.
  EXPECT_EQ(Status(), "Picked Slime 002");
  RectTransform* content = RectOf(GameObject::Find("Content"));
  Vector2 p = At("Entry3");
  Finger(InputEvent::Type::FingerDown, p);
  // Four moves of 80 each, up to 320 in all, so the list sees a drag spread over frames and has a
  // speed to glide on with after the release.
  for (int i = 1; i <= 4; ++i) Finger(InputEvent::Type::FingerMove, p + Vector2{0, 80.0f * static_cast<float>(i)});
  Finger(InputEvent::Type::FingerUp, p + Vector2{0, 320});
  EXPECT_EQ(Status(), "Picked Slime 002");  // the drag was a scroll, not a tap
  float released = content->anchoredPosition.y;
  host.RunSeconds(0.5f);
  EXPECT_GT(content->anchoredPosition.y, released + 50);
  Tap("TopButton");
  // The tap takes two frames, so the jump to the top must also have stopped the glide by then.
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

}  // namespace
}  // namespace gx::test
