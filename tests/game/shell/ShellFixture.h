// A running scene for the shell's components, with a recording of what they ask of the scene
// controller (blur, coin bars, banner) and of the platform (addresses opened, vibrations).
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Vibration.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/ShellHooks.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {

struct Buzz {
  int64_t ms;
  int amplitude;
};

class RecordingVibration : public VibrationDevice {
 public:
  explicit RecordingVibration(std::vector<Buzz>& out) : out_(out) {}
  std::string name() const override { return "recorder"; }
  void Vibrate(int64_t ms, int amplitude) override { out_.push_back({ms, amplitude}); }

 private:
  std::vector<Buzz>& out_;
};

class ShellFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Screen::Set(1080, 1920);
    Input::Reset();
    Input::Install();
    EventSystem::Reset();
    auto& c = ShellHooks::calls();
    c = {};
    c.SetUIBlur = [this](bool on) { blur.push_back(on); };
    c.testingWithoutOffers = [this] { return testing; };
    c.ShowHeaderCoinBar = [this](bool header) { headerBar = header; };
    Application::SetURLOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Vibration::SetDevice(std::make_unique<RecordingVibration>(buzzes));
  }
  void TearDown() override {
    // The hooks and the opener capture this fixture, and the device refers to buzzes, so they are
    // cleared while those fields still exist.
    ShellHooks::calls() = {};
    Application::SetURLOpener({});
    Vibration::SetDevice(nullptr);
    EventSystem::Reset();
    Input::Reset();
    CoreFixture::TearDown();
  }
  // Queues a press without a release: the finger stays down until a test pushes FingerUp.
  void Touch(Vector2 p, int64_t id = 1) {
    Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = id, .x = p.x, .y = p.y});
  }

  std::vector<bool> blur;
  bool testing = false;
  bool headerBar = false;
  std::vector<std::string> opened;
  std::vector<Buzz> buzzes;
};

}  // namespace gx::test
