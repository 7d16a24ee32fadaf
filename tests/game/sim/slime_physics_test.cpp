// The slime component in a scene: graphics level and light choice, half resolution, start-up
// slime, the one-second reset, fingers denting the streamed mesh, the quality switch.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {
namespace {

// Runs the slime component in a whole scene and watches it from outside. Tests first set what
// start-up depends on, such as the device text, screen size, stored slime name or loader hook,
// then start the component. After that they push finger events, move sliders or call button
// handlers, let the host run frames, and read back the sheet, mesh, lights and sound sources. The
// graphics level is static and outlives a component, so tests that depend on it set it themselves.
struct LevelCase {
  const char* device;
  GraphicsLevel before;
  GraphicsLevel expected;
};

class GraphicsLevelTest : public SlimeSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GraphicsLevelTest, DeviceTextPicksLevelAndLight) {
  const LevelCase& c = GetParam();
  Graphics::OverrideDeviceVersion(c.device);
  SlimePhysics::Graphics_Level = c.before;
  SlimePhysics& s = Start();
  EXPECT_EQ(SlimePhysics::Graphics_Level, c.expected);
  const bool high = c.expected == GraphicsLevel::High;
  EXPECT_EQ(pointLight->gameObject()->activeSelf(), high);
  EXPECT_EQ(directionalLight->gameObject()->activeSelf(), !high);
  EXPECT_EQ(s.SlimeLight.get(), high ? static_cast<Light*>(pointLight) : directionalLight);
  EXPECT_EQ(SlimePhysics::Instance, &s);
}

INSTANTIATE_TEST_SUITE_P(Devices, GraphicsLevelTest,
                         ::testing::Values(LevelCase{"OpenGL ES 3.2 Mesa", GraphicsLevel::High, GraphicsLevel::High},
                                           LevelCase{"OpenGL ES 2.0 Adreno", GraphicsLevel::High, GraphicsLevel::Low},
                                           LevelCase{"OpenGL ES 1.1 Old", GraphicsLevel::High, GraphicsLevel::Low},
                                           LevelCase{"OpenGL ES 1.0", GraphicsLevel::High, GraphicsLevel::Low},
                                           // Detection never raises a level chosen earlier.
                                           LevelCase{"OpenGL ES 3.2 Mesa", GraphicsLevel::Low, GraphicsLevel::Low}));

// The sizes 491 x 871 and 490 x 870 sit on either side of the limit for arming the fallback. The
// last case repeats the largest screen at Low, so there the level alone decides.
struct ResolutionCase {
  int width, height;
  GraphicsLevel level;
  bool halvingArmed;  // frames that run long may halve the resolution
};

class ResolutionTest : public SlimeSceneTest, public ::testing::WithParamInterface<ResolutionCase> {};

// Every screen starts at its full resolution; only wide ones at High may fall back to half.
TEST_P(ResolutionTest, ScreensStartAtFullResolution) {
  const ResolutionCase& c = GetParam();
  Display::SetDrawableSize(c.width, c.height);
  SlimePhysics::Graphics_Level = c.level;
  SlimePhysics& s = Start();
  EXPECT_EQ(Screen::width(), c.width);
  EXPECT_EQ(Screen::height(), c.height);
  EXPECT_EQ(s.links.isHalfResolutionEnabled, c.halvingArmed);
  EXPECT_EQ(Display::sceneAntiAliasing(), c.level == GraphicsLevel::High ? 4 : 1);
  // Render scaling is reached through static calls and would outlast this scene, so it is stopped
  // before the next test.
  RenderScale::Stop();
}

INSTANTIATE_TEST_SUITE_P(Screens, ResolutionTest,
                         ::testing::Values(ResolutionCase{1080, 1920, GraphicsLevel::High, true},
                                           ResolutionCase{491, 871, GraphicsLevel::High, true},
                                           ResolutionCase{490, 870, GraphicsLevel::High, false},
                                           ResolutionCase{1080, 1920, GraphicsLevel::Low, false}));

TEST_F(SlimeSceneTest, StartAppliesTheLastUsedSlimeOrTheDefault) {
  Start();
  EXPECT_EQ(asked, std::vector<std::string>{"DefaultGoo"});
  EXPECT_EQ(referenceFPS, 30);

  // Names from the first start are dropped, so the second list shows that the stored slime is
  // asked for directly, without the default before it.
  asked.clear();
  Settings::SetString("LastUsedSlime", "Galaxy");
  Start();
  EXPECT_EQ(asked, std::vector<std::string>{"Galaxy"});
  EXPECT_EQ(slime->slimeName, "Galaxy");
}

TEST_F(SlimeSceneTest, AnUndecodableLastSlimeFallsBackToTheDefault) {
  Settings::SetString("LastUsedSlime", "Broken");
  undecodable = "Broken";
  LogCapture log;
  SlimePhysics& s = Start();
  // The order matters: the stored slime is tried first and the default only after it fails. The
  // component must then carry the default's name, not the one that could not be decoded.
  EXPECT_EQ(asked, (std::vector<std::string>{"Broken", "DefaultGoo"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to load file. Loading default..."));
  EXPECT_EQ(s.slimeName, "DefaultGoo");
}

TEST_F(SlimeSceneTest, WithoutAnyAppliedSlimeTheBareSheetIsShown) {
  // This loader reports success but applies nothing, so the warning below proves that the
  // component does not take the return value as a sign that a slime is in place.
  SlimePhysics::Records().loadSlime = [](SlimePhysics&, const std::string&) { return true; };
  LogCapture log;
  SlimePhysics& s = Start();
  EXPECT_EQ(s.sheet->VertexCount(), 1520);
  EXPECT_FLOAT_EQ(s.sheet->SpeedOfPhysics, 0.35f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No slime could be applied; showing the bare sheet"));
}

TEST_F(SlimeSceneTest, TheSheetIsStreamedIntoANewMesh) {
  SlimePhysics& s = Start();
  Mesh* mesh = s.mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertexCount(), 1520);
  EXPECT_EQ(mesh->indexCount(), 8658);
  EXPECT_TRUE(mesh->isDynamic());
  // The filter must hold the very mesh the component writes to; with a copy, later steps would
  // never reach the screen.
  EXPECT_EQ(s.gameObject()->GetComponent<MeshFilter>()->sharedMesh.get(), mesh);
  host.Frame();
  EXPECT_EQ(mesh->normals(), s.sheet->normals);  // the sheet's viewer-facing normals, not recomputed ones
  s.Init();
  EXPECT_NE(s.mesh(), mesh);  // every sheet gets its own mesh
}

TEST_F(SlimeSceneTest, ResetHoldsFullSpeedForOneSecondAndRestartsOnRequest) {
  SlimePhysics& s = Start();
  s.ResetSlimePhysicsButtonCall();
  host.RunSeconds(0.6f);
  EXPECT_TRUE(s.sheet->isResettingPhysics);
  EXPECT_FLOAT_EQ(s.sheet->physicsStrength, 1.0f);
  s.ResetSlimePhysicsButtonCall();  // one more second from here
  // This is 1.4 seconds after the first call but only 0.8 after the second. Had the second call
  // not restarted the second, the reset would have ended at 1.0.
  host.RunSeconds(0.8f);
  EXPECT_TRUE(s.sheet->isResettingPhysics);
  host.RunSeconds(0.3f);
  EXPECT_FALSE(s.sheet->isResettingPhysics);
  host.RunSeconds(1.0f);
  // The speed returns to the slime's own value after the reset; a full second is allowed for it to
  // come within 0.01.
  EXPECT_NEAR(s.sheet->currentPhysicsSpeed, 0.35f, 0.01f);
}

// However the reset's second ends, the sheet is left not resetting.
TEST_F(SlimeSceneTest, TheResetEndsOnEveryWayOut) {
  SlimePhysics& s = Start();
  // Each way cuts the reset short after 0.3 seconds, long before it could end by itself. Wrapping
  // the calls in std::function lets lambdas of different types share one array.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"stopped", [&] { s.StopRoutine(s.ResetSlimeCR); }},
      {"all stopped", [&] { s.StopAllRoutines(); }},
      {"object switched off", [&] { s.gameObject()->SetActive(false); }},
  };
  for (const auto& [way, stop] : ways) {
    SCOPED_TRACE(way);
    // The last way leaves the object switched off, so every round begins by making sure it is on,
    // whatever the order of the list.
    s.gameObject()->SetActive(true);
    s.ResetSlimePhysicsButtonCall();
    host.RunSeconds(0.3f);
    ASSERT_TRUE(s.sheet->isResettingPhysics);
    stop();
    // No frame runs between the stop and this check, so the flag has to be cleared by the stopping
    // itself and not by a later step.
    EXPECT_FALSE(s.sheet->isResettingPhysics);
  }
}

TEST_F(SlimeSceneTest, APressDentsTheSheetAndTheResetSnapsItBack) {
  SlimePhysics& s = Start();
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 270, .y = 480});
  host.RunFrames(20);
  EXPECT_GT(MaxZ(), 1.0f);  // pressed toward +z, into the bowl
  EXPECT_EQ(s.mesh()->vertices()[static_cast<size_t>(s.sheet->vindex(20, 19))],
            (*s.sheet->newPos)[static_cast<size_t>(s.sheet->vindex(20, 19))]);
  Input::PushEvent({.type = InputEvent::Type::FingerUp, .finger = 1, .x = 270, .y = 480});
  host.RunFrames(30);
  const float afterLift = MaxZ();
  // The dent must still be there after 30 frames. If it had already gone, the final check would
  // pass without the reset doing anything.
  EXPECT_GT(afterLift, 0.3f);  // it creeps back slowly on its own
  s.ResetSlimePhysicsButtonCall();
  host.RunSeconds(1.0f);
  EXPECT_LT(MaxZ(), 0.05f);  // about a second of reset brings back the rest shape
}

TEST_F(SlimeSceneTest, DisabledFingersAreIgnoredUntilTheyLift) {
  SlimePhysics& s = Start();
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 270, .y = 480});
  host.Frame();
  const float pressed = MaxZ();
  s.DisableFingers();
  Input::PushEvent({.type = InputEvent::Type::FingerMove, .finger = 1, .x = 300, .y = 520});
  host.RunFrames(10);
  // The finger is still down and has moved, but from here on the dent may only stay or shrink. A
  // deeper one would mean the move still reached the sheet.
  EXPECT_LE(MaxZ(), pressed);
}

TEST_F(SlimeSceneTest, QualitySwitchSetsTheLevelAndReloadsTheScene) {
  // Registering the builder under a name lets a reload build the same scene again, with a new
  // slime component each time.
  SceneManager::Register("Main", [this](Scene& sc) { Build(sc); });
  SceneManager::LoadScene("Main");
  host.Frame();
  struct Case {
    int val;
    GraphicsLevel expected;
  };
  // Going from 0 to 2 keeps the level at Low and still expects a new scene, so the reload does not
  // depend on the level changing.
  for (Case c : {Case{0, GraphicsLevel::Low}, Case{2, GraphicsLevel::Low}, Case{1, GraphicsLevel::High}}) {
    // A reference, not the address: a new component may well reuse the old one's memory.
    const Ref<SlimePhysics> before(SlimePhysics::Instance);
    SlimePhysics::SwitchGraphicsQuality(c.val);
    // The load takes effect during the next frame, so the old component can only be seen as gone
    // after this.
    host.Frame();
    EXPECT_EQ(SlimePhysics::Graphics_Level, c.expected) << c.val;
    EXPECT_FALSE(before) << "the scene is loaded again for " << c.val;
    EXPECT_NE(SlimePhysics::Instance, nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "Main");
  }
}

}  // namespace
}  // namespace gx::test

namespace gx::test {
namespace {

TEST_F(SlimeSceneTest, SlidersDriveTheSheetWhileTheSlimeIsActive) {
  Slider *speed = nullptr, *tight = nullptr, *press = nullptr;
  int sceneWired = 0;
  LoadScene([&](Scene& sc) {
    Build(sc);
    // The range has to hold every value used below, from -0.25 for the press strength up to 1.1
    // for the tightness.
    for (Slider** s : {&speed, &tight, &press}) {
      *s = NewUIObject(sc, "Slider")->AddComponent<Slider>();
      (*s)->minValue = -2, (*s)->maxValue = 2;
    }
    // A persistent listener stands for wiring made in the scene itself. Unlike run-time listeners
    // it must survive the slime being switched off, and the counter shows whether it does.
    speed->onValueChanged.AddPersistentListener([&](float) { ++sceneWired; });
    slime->links.SlimeProp_ReturnForceSlider = speed;
    slime->links.SlimeProp_TightnessSlider = tight;
    slime->links.SlimeProp_FingerStrengthSlider = press;
  });
  host.Frame();
  SlimeSheet& k = *slime->sheet;
  slime->ShowSliderValues();
  EXPECT_FLOAT_EQ(speed->value(), 0.35f);
  EXPECT_FLOAT_EQ(tight->value(), 1.1f);
  EXPECT_FLOAT_EQ(press->value(), 0.5f);
  speed->SetValue(0.6f), tight->SetValue(0.9f), press->SetValue(-0.25f);
  EXPECT_FLOAT_EQ(k.SpeedOfPhysics, 0.6f);
  EXPECT_FLOAT_EQ(k.Tightness, 0.9f);
  EXPECT_FLOAT_EQ(k.TouchPressStrength, -0.25f);

  speed->onValueChanged.AddListener([](float) {});  // somebody else's run-time listener goes too
  slime->gameObject()->SetActive(false);
  EXPECT_EQ(speed->onValueChanged.runtimeListenerCount(), 0);
  // The earlier slider moves were counted too, so the count starts afresh and the single move
  // below must give exactly 1.
  sceneWired = 0;
  speed->SetValue(0.2f);
  EXPECT_FLOAT_EQ(k.SpeedOfPhysics, 0.6f);
  EXPECT_EQ(sceneWired, 1);  // the scene's wiring stays
  slime->gameObject()->SetActive(true);
  speed->SetValue(0.3f);
  // The reference taken before the switch-off still sees the new value, so switching on again
  // connects the sliders to the same sheet and does not build another.
  EXPECT_FLOAT_EQ(k.SpeedOfPhysics, 0.3f);
}

}  // namespace
}  // namespace gx::test

namespace gx::test {
namespace {

TEST_F(SlimeSceneTest, TheSoundSourcesFollowTheStep) {
  SlimePhysics& s = Start();
  s.sheet->StartAudioPlaying = true;
  s.audioSlimeMove->clip = AudioClip::Create("Squelch", std::vector<int16_t>(48000, 100), 1, 48000);
  s.audioSlimeStart->clip = AudioClip::Create("Start", std::vector<int16_t>(4800, 100), 1, 48000);
  // Starting from silence makes sure that the full volume seen after one frame comes from the
  // touch and not from the source's initial setting.
  s.audioSlimeMove->volume = 0;
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 270, .y = 480});
  host.Frame();
  EXPECT_TRUE(s.audioSlimeMove->isPlaying());  // the squelch runs all the time, its volume carries it
  EXPECT_TRUE(s.audioSlimeStart->isPlaying());
  EXPECT_FLOAT_EQ(s.audioSlimeMove->volume, 1.0f);  // a touch-down raises it at once
  host.RunFrames(30);                               // a still finger: the volume falls away
  EXPECT_LT(s.audioSlimeMove->volume, 0.05f);
  // The name is taken from the clip on the moving source, which was given to it only after
  // start-up.
  EXPECT_EQ(s.slimeMoveClipName, "Squelch");
}

}  // namespace
}  // namespace gx::test
