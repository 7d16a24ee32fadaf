// Animation controllers: clip sampling, trigger and bool transitions, Play, layers, switching off.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// Builds a panel with a child and a controller of two layers that share their parameters. Base
// runs Open, then Idle, and can go to Close and back; Badge waits in Hidden until IsVisible is
// set. Most tests step the animator by hand with Evaluate, which makes the expected values exact
// fractions of the clip lengths.
class Animators : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    LoadScene([](Scene&) {});
    panel = NewGameObject("Panel");
    shine = NewGameObject("Shine", panel->transform());
    group = panel->AddComponent<CanvasGroup>();
    // Linear curves let the tests work out poses by hand: 0.125 s into Open, the scale is 0.125 /
    // 0.5 = 0.25 and the alpha 0.125 / 0.25 = 0.5.
    auto open = AnimationClip::Make("Open", 0.5f)
                    .Linear()
                    .Scale("", {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}})
                    .GroupAlpha("", {{0, 0}, {0.25f, 1}})
                    .Active("Shine", {{0, false}, {0.4f, true}});
    auto close = AnimationClip::Make("Close", 0.5f).Linear().Scale("", {{0, {1, 1, 1}}, {0.5f, {0, 0, 1}}});
    auto idle = AnimationClip::Make("Idle", 1, true).Linear().Position("Shine", {{0, {0, 0, 0}}, {1, {10, 0, 0}}});
    AnimatorController c;
    c.Trigger("Close").Bool("IsVisible");
    c.Layer("Base").State("Open", open.Share()).State("Idle", idle.Share()).State("Close", close.Share());
    // Asking for Base again gives the same layer, so the transitions join the states added above.
    // The state added first is the one the layer starts in.
    c.Layer("Base").After("Open", "Idle").OnTrigger("", "Close", "Close").OnBool("Close", "IsVisible", true, "Open");
    AnimLayer& badge = c.Layer("Badge");
    // A state without a clip: the layer rests here and moves nothing.
    badge.State("Hidden", nullptr)
        .State("Pulse", AnimationClip::Make("Pulse", 1, true)
                            .Linear()
                            .Rotation("Shine", {{0, {0, 0, 0}}, {1, {0, 0, 90}}})
                            .Share());
    badge.OnBool("Hidden", "IsVisible", true, "Pulse");
    animator = panel->AddComponent<Animator>();
    animator->controller = c.Share();
  }
  std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
  GameObject* panel = nullptr;
  GameObject* shine = nullptr;
  CanvasGroup* group = nullptr;
  Animator* animator = nullptr;
};

TEST_F(Animators, ClipsSampleTheirCurvesAndChainAtTheirEnd) {
  animator->Evaluate(0.125f);
  EXPECT_EQ(State(), "Open");
  EXPECT_NEAR(panel->transform()->localScale.x, 0.25f, 1e-5f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
  EXPECT_FALSE(shine->activeSelf());
  // Now at 0.425 s. On and off keys switch at their time and aren't blended.
  animator->Evaluate(0.3f);
  EXPECT_TRUE(shine->activeSelf());  // stepped on at 0.4 s
  // The time left over at the end of Open carries into Idle: 0.625 - 0.5 = 0.125 s, which at 10
  // units a second gives 1.25.
  animator->Evaluate(0.2f);          // 0.625 s: past the end of Open, 0.125 s into Idle
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(shine->transform()->localPosition.x, 1.25f, 1e-4f);
  animator->Evaluate(1.0f);  // Idle loops
  EXPECT_NEAR(shine->transform()->localPosition.x, 1.25f, 1e-3f);
  // The pose wraps round, but the normalized time keeps counting finished loops: 1.125 is one loop
  // and an eighth.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.125f, 1e-4f);

  AnimCurve smooth{"", AnimProperty::PositionX, Interp::Smooth, {{0, 0}, {1, 10}}};
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 5);
  EXPECT_LT(smooth.Evaluate(0.1f), 1);  // eases in
  // Outside its keys a curve holds the nearest end value.
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 10);
}

TEST_F(Animators, TriggersTakeTransitionsOnceAndResetTriggersDoNot) {
  // 0.1 s into Idle, so the trigger below is taken from there.
  animator->Evaluate(0.6f);
  animator->SetTrigger("Close");
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  animator->Evaluate(0.25f);
  EXPECT_EQ(State(), "Close");
  EXPECT_FALSE(animator->IsTriggerSet("Close"));  // used up
  // The step that took the transition adds no time to Close. Only this one counts, so the scale is
  // 1 - 0.25 / 0.5 = 0.5; had both counted, it would be 0.
  animator->Evaluate(0.25f);
  EXPECT_NEAR(panel->transform()->localScale.x, 0.5f, 1e-4f);  // the new state started at 0, not restarted

  animator->SetBool("IsVisible", true);
  animator->Evaluate(0.1f);
  EXPECT_EQ(State(), "Open");
  EXPECT_EQ(State(1), "Pulse");  // the other layer reacts to the same bool
  animator->SetTrigger("Close");
  // Set and reset with no step in between, so no transition ever sees it.
  animator->ResetTrigger("Close");
  animator->Evaluate(0.1f);
  EXPECT_EQ(State(), "Open");

  LogCapture log;
  // Parameter names are case sensitive; an unknown one only logs a warning.
  animator->SetTrigger("close");  // another panel's trigger name
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator SetTrigger: parameter 'close' does not exist on Panel"));
}

TEST_F(Animators, PlayStartsAStateAtTheGivenTime) {
  animator->Evaluate(0.3f);
  animator->Play("Open", 0, 0);  // from the start again, though it is playing
  // A step of zero applies the pose without moving time on.
  animator->Evaluate(0);
  EXPECT_NEAR(panel->transform()->localScale.x, 0, 1e-5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6f);
  // The start time is a fraction of the clip: 0.5 is 0.25 s into Close, where the scale has shrunk
  // from 1 to 0.5.
  animator->Play("Close", 0, 0.5f);
  animator->Evaluate(0);
  EXPECT_NEAR(panel->transform()->localScale.x, 0.5f, 1e-5f);
  animator->Evaluate(0.1f);
  animator->Play("Close");  // without a time: already playing, goes on
  animator->Evaluate(0);
  // 0.5 plus 0.1 s of a 0.5 s clip is 0.5 + 0.2 = 0.7. A restart would give 0.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
  animator->Play("Pulse", 1, 0.5f);
  EXPECT_EQ(State(1), "Pulse");
  EXPECT_EQ(State(0), "Close");
  LogCapture log;
  animator->Play("Missing", 0, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator.Play: state 'Missing' not found on Panel"));
  // An unknown state leaves the current one playing.
  EXPECT_EQ(State(), "Close");
}

TEST_F(Animators, ATransitionWithADurationBlendsTheTwoStates) {
  // Both clips hold a constant scale, 2 and 1, so the measured scale shows the blend weight
  // directly.
  auto big = AnimationClip::Make("Big", 1).Linear().Scale("", {{0, {2, 2, 1}}, {1, {2, 2, 1}}});
  auto small = AnimationClip::Make("Small", 1).Linear().Scale("", {{0, {1, 1, 1}}, {1, {1, 1, 1}}});
  AnimatorController c;
  c.Trigger("Go");
  c.Layer().State("Big", big.Share()).State("Small", small.Share()).OnTrigger("Big", "Go", "Small", 0.2f);
  animator->controller = c.Share();
  animator->Evaluate(0.1f);
  EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 2);
  animator->SetTrigger("Go");
  animator->Evaluate(0);  // the transition starts: all old state
  // The target is reported as the current state from the start of the blend, while the pose is
  // still wholly the old one.
  EXPECT_EQ(State(), "Small");
  EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 2);
  // 0.05 of 0.2 s is a quarter of the way: 2 * 0.75 + 1 * 0.25 = 1.75. The next step reaches three
  // quarters and 1.25.
  animator->Evaluate(0.05f);
  EXPECT_NEAR(panel->transform()->localScale.x, 1.75f, 1e-4f);
  animator->Evaluate(0.1f);
  EXPECT_NEAR(panel->transform()->localScale.x, 1.25f, 1e-4f);
  animator->Evaluate(0.1f);  // blended out
  EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1);
}

TEST_F(Animators, SwitchingTheObjectOffStartsOverAndDisablingPauses) {
  animator->SetBool("IsVisible", true);
  host.RunFrames(40);  // through the frame loop: Open, then Idle
  EXPECT_EQ(State(), "Idle");
  float x = shine->transform()->localPosition.x;
  // Disabling the component keeps state and pose, so it goes on where it stopped. Switching the
  // object off puts both layers back in their first states and clears the parameters.
  animator->SetEnabled(false);
  host.RunFrames(10);
  EXPECT_EQ(shine->transform()->localPosition.x, x);
  animator->SetEnabled(true);
  EXPECT_EQ(State(), "Idle");
  panel->SetActive(false);
  panel->SetActive(true);
  // Read with no frame in between: the switch itself resets the animator, not a later step.
  EXPECT_EQ(State(), "Open");
  EXPECT_EQ(State(1), "Hidden");
  EXPECT_FALSE(animator->GetBool("IsVisible"));
}

TEST_F(Animators, ACameraZoomsOverItsFittedSizeAndKeysAtOneTimeJump) {
  GameObject* eye = NewGameObject("Eye");
  auto* cam = eye->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 8;
  // Two keys share the time 0.5, so the position slides to -4, jumps to 4 and slides back to 0.
  auto swing = AnimationClip::Make("Swing", 1)
                   .Linear()
                   .Zoom("", {{0, 1}, {1, 1.5f}})
                   .Position("", {{0, {0, 0, 0}}, {0.5f, {-4, 0, 0}}, {0.5f, {4, 0, 0}}, {1, {0, 0, 0}}});
  AnimatorController c;
  c.Layer().State("Swing", swing.Share());
  auto* a = eye->AddComponent<Animator>();
  a->controller = c.Share();
  a->Evaluate(0.25f);
  EXPECT_NEAR(cam->orthographicZoom, 1.125f, 1e-5f);
  // The zoom is a factor kept beside the fitted size, which stays 8. The view's upper edge moves
  // to 8 * 1.125 = 9.
  EXPECT_EQ(cam->orthographicSize, 8);
  EXPECT_NEAR(cam->ViewportToWorldPoint({0.5f, 1, 0}).y, 8 * 1.125f, 1e-4f);
  // Halfway to the key at 0.5 s: -4 * 0.25 / 0.5 = -2.
  EXPECT_NEAR(eye->transform()->localPosition.x, -2, 1e-5f);
  a->Evaluate(0.125f);
  EXPECT_NEAR(eye->transform()->localPosition.x, -3, 1e-5f);
  a->Evaluate(0.125f);  // at the jump: the later key
  EXPECT_NEAR(eye->transform()->localPosition.x, 4, 1e-5f);
  // At 0.75 s, halfway from 4 back to 0.
  a->Evaluate(0.25f);
  EXPECT_NEAR(eye->transform()->localPosition.x, 2, 1e-4f);

  // Another controller in its place starts over from its own default state.
  AnimatorController other;
  // A curve with a single key holds its value at any time.
  other.Layer().State("Far", AnimationClip::Make("Far", 1).Position("", {{0, {9, 0, 0}}}).Share());
  // Swapped on a running animator; the next step must drop the old controller's state and enter
  // the new one's without a call to Play.
  a->controller = other.Share();
  a->Evaluate(0.1f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Far");
  EXPECT_EQ(eye->transform()->localPosition.x, 9);
}

}  // namespace
}  // namespace gx::test
