// The native backend on the offscreen driver: window events become InputEvents in the game's
// screen pixels (origin bottom left), the frame loop stops where it should, and a lower render
// resolution is reported and scaled to the window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/sdl/SdlHost.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class SdlHostTest : public CoreFixture {
 protected:
  static std::vector<InputEvent>& Events() {
    static std::vector<InputEvent> events;
    return events;
  }
  // One host for the program, kept to the end (see tests/engine/gfx/GfxFixture.h).
  static SdlHost& Host() {
    static SdlHost* host = [] {
      HostDesc d;
      d.offscreen = true;
      d.width = 100;
      d.height = 200;
      d.onEvent = [](const InputEvent& e) { Events().push_back(e); };
      return new SdlHost(d);
    }();
    return *host;
  }
  void SetUp() override {
    CoreFixture::SetUp();
    ASSERT_TRUE(Host().ok());
    Display::SetResolution(0, 0, false);
    Display::SetDrawableSize(100, 200);
    Events().clear();
  }
  void RunOneFrame() {
    RunDesc r;
    r.maxFrames = 1;
    r.fixedStep = 1.0f / 60.0f;
    Host().Run(r);
  }
};

TEST_F(SdlHostTest, MouseIsOneFingerInScreenPixelsFromTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 30;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 20;
  e.motion.y = 40;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 20;
  e.button.y = 40;
  SDL_PushEvent(&e);
  RunOneFrame();
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].type, InputEvent::Type::FingerDown);
  EXPECT_EQ(Events()[0].finger, SdlHost::kMouseFinger);
  EXPECT_FLOAT_EQ(Events()[0].x, 10);
  EXPECT_FLOAT_EQ(Events()[0].y, 170);
  EXPECT_EQ(Events()[1].type, InputEvent::Type::FingerMove);
  EXPECT_FLOAT_EQ(Events()[1].y, 160);
  EXPECT_EQ(Events()[2].type, InputEvent::Type::FingerUp);
}

TEST_F(SdlHostTest, TouchesAndKeys) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_TAB;
  SDL_PushEvent(&e);
  e.key.repeat = 1;  // held keys repeat; the game sees one press
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_LSHIFT;
  SDL_PushEvent(&e);
  RunOneFrame();
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].type, InputEvent::Type::FingerDown);
  EXPECT_EQ(Events()[0].finger, 7);
  EXPECT_FLOAT_EQ(Events()[0].x, 25);
  EXPECT_FLOAT_EQ(Events()[0].y, 150);
  EXPECT_EQ(Events()[1].key, Key::Tab);
  EXPECT_EQ(Events()[2].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(Events()[2].key, Key::LeftShift);
}

TEST_F(SdlHostTest, RunStopsAtMaxFramesOrWhenTheGameQuits) {
  int frames = 0;
  Engine::AddHook(FramePhase::Input, [&] { ++frames; });
  RunDesc r;
  r.maxFrames = 3;
  r.fixedStep = 0.01f;
  Host().Run(r);
  EXPECT_EQ(frames, 3);
  Engine::AddHook(FramePhase::Input, [&] {
    if (frames == 5) Engine::Quit();
  });
  r.maxFrames = 0;
  Host().Run(r);
  EXPECT_EQ(frames, 5);
  Engine::ResetQuit();
}

TEST_F(SdlHostTest, LowerResolutionIsReportedAndFillsTheWindow) {
  EXPECT_EQ(Screen::width(), 100);
  Display::SetResolution(50, 100, true);
  EXPECT_EQ(Screen::width(), 50);
  EXPECT_EQ(Screen::height(), 100);
  EXPECT_EQ(Display::nativeWidth(), 100);
  // A finger at the window's middle is at the middle of the lower-resolution screen.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 50;
  e.button.y = 100;
  SDL_PushEvent(&e);
  Renderer::Install();
  RunOneFrame();
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_FLOAT_EQ(Events()[0].x, 25);
  EXPECT_FLOAT_EQ(Events()[0].y, 50);
  EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture()->width(), 100);  // the window, presented
  Display::SetResolution(100, 200, true);  // the window's own size: straight to the window again
  EXPECT_EQ(Screen::width(), 100);
}

// What a game component does with the app's focus loss and quit: save the settings store.
class SavesOnPause : public ComponentOf<SavesOnPause> {
 public:
  std::vector<std::string> heard;
  void OnApplicationFocus(bool hasFocus) override {
    heard.push_back(hasFocus ? "focus" : "focus lost");
    if (!hasFocus) Settings::Save();
  }
  void OnApplicationQuit() override {
    heard.push_back("quit");
    Settings::Save();
  }
};

TEST_F(SdlHostTest, FocusLossAndQuitReachTheGameSoItCanSave) {
  LoadScene([](Scene&) {});
  auto* saver = NewGameObject("Saver")->AddComponent<SavesOnPause>();
  Settings::SetInt("Sounds", 0);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  RunOneFrame();
  EXPECT_EQ(saver->heard, std::vector<std::string>{"focus lost"});
  Settings::SetInt("Sounds", 1);  // in memory only: reading the file again gives the saved 0
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Sounds", -1), 0);

  Settings::SetInt("Music", 1);
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  RunOneFrame();
  EXPECT_EQ(saver->heard.back(), "quit");
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Music", -1), 1);
}

}  // namespace
}  // namespace gx::test
