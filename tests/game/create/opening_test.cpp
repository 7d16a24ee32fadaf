// Creation's opening on a live slime with the scene's three animators: the steps in order with
// their waits, and what the animations moved back where the stages start, however the opening ends
// (played through, started again, cancelled, the creator going away).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "game/create/CreatorAnimations.h"
#include "game/create/SlimeCreator.h"
#include "game/shell/GameManager.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {
namespace {

namespace CA = CreatorAnimations;

class OpeningTest : public SlimeSceneTest {
 protected:
  void Make() {
    LoadScene([this](Scene& s) {
      Build(s);
      GameObject* eye = GameObject::Find("Main Camera");
      CA::AddSwitchedOff(*eye, CA::CameraController(eye->transform()->localPosition));
      bowl = s.CreateGameObject("SlimeBowl");
      carrier = s.CreateGameObject(CA::kCarrier, bowl->transform());
      s.CreateGameObject("BowlFloor", carrier->transform());
      for (const char* n : {CA::kSparkles, CA::kStreaks}) s.CreateGameObject(n, carrier->transform())->SetActive(false);
      CA::AddSwitchedOff(*bowl, CA::BowlController());
      CA::AddSwitchedOff(*slime->gameObject(), CA::SlimeController());
      // A decoration with a part of its own, and a child that shares the slime's name.
      piece = s.CreateGameObject("Star", slime->transform());
      part = s.CreateGameObject("Glint", piece->transform());
      twin = s.CreateGameObject(slime->gameObject()->name, slime->transform());
      gm = s.CreateGameObject("GameManager")->AddComponent<GameManager>();
      gm->Bowl = bowl;
      creator = slime->gameObject()->AddComponent<SlimeCreator>();
      creator->slime = slime;
      creator->gm = gm;
    });
    host.Frame();
    gm->BowlLightMat = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));  // the glow fades take their time
    cam = slime->MainCamera;
    ASSERT_TRUE(cam);
    camAt = cam->transform()->localPosition;
    camSize = cam->orthographicSize;
  }
  Animator* Anim(GameObject* go) const { return go->GetComponent<Animator>(); }
  Animator* Anim(Camera* c) const { return c->gameObject()->GetComponent<Animator>(); }

  // Everything the opening's animations move is where the stages expect it.
  void ExpectAtRest() const {
    EXPECT_FALSE(Anim(cam)->enabled());
    EXPECT_FALSE(Anim(bowl)->enabled());
    EXPECT_FALSE(Anim(slime->gameObject())->enabled());
    EXPECT_EQ(cam->transform()->localPosition, camAt);
    EXPECT_EQ(cam->transform()->localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(cam->orthographicZoom, 1);
    EXPECT_EQ(cam->orthographicSize, camSize);
    EXPECT_EQ(carrier->transform()->localPosition, Vector3(0, 0, 0));
    EXPECT_FALSE(carrier->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(carrier->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(slime->transform()->localPosition, CA::kSlimeRest);
    EXPECT_EQ(slime->transform()->localScale, Vector3(1, 1, 1));
  }

  Camera* cam = nullptr;
  GameObject* bowl = nullptr;
  GameObject* carrier = nullptr;
  GameObject* piece = nullptr;
  GameObject* part = nullptr;
  GameObject* twin = nullptr;
  GameManager* gm = nullptr;
  SlimeCreator* creator = nullptr;
  Vector3 camAt;
  float camSize = 0;
};

TEST_F(OpeningTest, PlaysItsStepsInOrderWithTheirWaitsAndEndsWhereTheStagesStart) {
  Make();
  struct Seen {
    float camOn = -1, bowlOn = -1, slimeOn = -1, decorationsOff = -1, slimeOff = -1, bowlOff = -1;
  } at;
  bool zoomed = false, scrolled = false, propsShown = false, slimeMoved = false;
  creator->OnCreateStart();
  const float start = Time::time();
  for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) {
    host.Frame();
    const float t = Time::time() - start;
    auto note = [t](float& when, bool now) {
      if (now && when < 0) when = t;
    };
    note(at.camOn, Anim(cam)->enabled());
    note(at.bowlOn, Anim(bowl)->enabled());
    note(at.slimeOn, Anim(slime->gameObject())->enabled());
    note(at.decorationsOff, !piece->activeSelf());
    note(at.slimeOff, at.slimeOn >= 0 && !Anim(slime->gameObject())->enabled());
    note(at.bowlOff, at.bowlOn >= 0 && !Anim(bowl)->enabled());
    zoomed = zoomed || cam->orthographicZoom != 1;
    scrolled = scrolled || carrier->transform()->localPosition.x != 0;
    propsShown = propsShown || carrier->transform()->GetChild(1)->gameObject()->activeSelf();
    slimeMoved = slimeMoved || slime->transform()->localPosition != CA::kSlimeRest;
  }
  ASSERT_TRUE(creator->isCreatingSlimeModeActive);
  EXPECT_TRUE(zoomed && scrolled && propsShown && slimeMoved);
  EXPECT_EQ(at.bowlOn, at.slimeOn);
  // The waits between the steps, to a frame.
  const float frame = 1 / 60.0f + 1e-4f;
  EXPECT_NEAR(at.bowlOn - at.camOn, 0.933f, frame);
  EXPECT_NEAR(at.decorationsOff - at.bowlOn, 0.1f, frame);
  EXPECT_NEAR(at.slimeOff - at.decorationsOff, 0.7f, frame);
  EXPECT_NEAR(at.bowlOff - at.slimeOff, 0.1f, frame);
  ExpectAtRest();
  EXPECT_FALSE(part->activeSelf());
  EXPECT_TRUE(twin->activeSelf());
}

TEST_F(OpeningTest, TheBowlLeavesTheViewBeforeItComesBackOnAnyScreen) {
  for (const Vector2 screen : {Vector2{540, 960}, Vector2{1920, 1080}, Vector2{2400, 900}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Display::SetDrawableSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Make();
    creator->OnCreateStart();
    float before = 0;
    int jumps = 0;
    for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) {
      host.Frame();
      const float x = carrier->transform()->localPosition.x;
      if (before < 0 && x > 0) {
        // Both sides of the jump lie wholly outside the view.
        ++jumps;
        const float halfWidth = cam->orthographicSize * cam->orthographicZoom * cam->aspect();
        EXPECT_GT(-before - CA::kBowlOuterRadius, halfWidth);
        EXPECT_GT(x - CA::kBowlOuterRadius, halfWidth);
      }
      before = x;
    }
    EXPECT_EQ(jumps, 1);
  }
}

TEST_F(OpeningTest, StartingAgainMidWayPutsEverythingBackAndPlaysFromTheFirstStep) {
  Make();
  creator->OnCreateStart();
  const float start = Time::time();
  for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) host.Frame();
  const float whole = Time::time() - start;
  creator->OnCreateCancel();
  host.RunSeconds(2);

  creator->OnCreateStart();
  for (int i = 0; i < 600 && carrier->transform()->localPosition.x == 0; ++i) host.Frame();
  ASSERT_NE(carrier->transform()->localPosition.x, 0);
  ASSERT_NE(cam->orthographicZoom, 1);
  creator->OnCreateStart();
  ExpectAtRest();
  const float again = Time::time();
  bool camOn = false;
  for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) {
    host.Frame();
    // From the first step: the camera waits for the bowl's glow to fade again.
    if (Anim(cam)->enabled() && !camOn) { EXPECT_GT(Time::time() - again, 0.7f); }
    camOn = camOn || Anim(cam)->enabled();
  }
  EXPECT_NEAR(Time::time() - again, whole, 1 / 30.0f);
  ExpectAtRest();
}

// Cut short at each part of the opening, by a cancel or by the creator going away with the scene.
TEST_F(OpeningTest, StoppedHalfWayLeavesNothingMoved) {
  const struct {
    const char* when;
    float seconds;  // after the start
    bool moving;    // something is off its rest then
  } moments[] = {{"camera leaning in", 1.7f, true},
                 {"bowl away", 2.5f, true},
                 {"bowl landing", 2.85f, true},
                 {"glow back", 3.25f, false}};
  for (const bool cancel : {true, false}) {
    for (const auto& m : moments) {
      SCOPED_TRACE(std::string(m.when) + (cancel ? ", cancelled" : ", creator gone"));
      Make();
      creator->OnCreateStart();
      host.RunSeconds(m.seconds);
      ASSERT_FALSE(creator->isCreatingSlimeModeActive);
      const bool moved = cam->orthographicZoom != 1 || carrier->transform()->localPosition.x != 0 ||
                         slime->transform()->localPosition != CA::kSlimeRest;
      ASSERT_EQ(moved, m.moving);
      if (cancel) {
        creator->OnCreateCancel();
      } else {
        Destroy(creator);
      }
      host.Frame();
      ExpectAtRest();
      host.RunSeconds(0.2f);  // the animators stay off: nothing moves on afterwards
      ExpectAtRest();
    }
  }
  // The whole scene going away mid-way: the opening's clean-up meets objects on their way out.
  for (const auto& m : moments) {
    SCOPED_TRACE(std::string(m.when) + ", scene gone");
    Make();
    creator->OnCreateStart();
    host.RunSeconds(m.seconds);
    SceneManager::UnloadAll();
    host.Frame();
  }
}

}  // namespace
}  // namespace gx::test
