// The slime scene of the slime tests with what the modes need around it: the device services in the
// frame, test cameras, and a record of the messages and banner calls the modes make.
#pragma once

#include "engine/services/CameraSource.h"
#include "engine/services/Gallery.h"
#include "engine/services/ImagePicker.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "game/modes/ModesLinks.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {

class ModesFixture : public SlimeSceneTest {
 protected:
  void SetUp() override {
    SlimeSceneTest::SetUp();
    Services::Install();
    CameraDevices::UseTestCameras(cameras);
  }
  void TearDown() override {
    CameraDevices::UseRealCameras();
    ImagePicker::ClearTestAnswers();
    ShareSheet::ClearTestAnswers();
    Gallery::ClearTestAnswers();
    SlimeSceneTest::TearDown();
  }
  ModesLinks Links() {
    ModesLinks l;
    l.CoinGemTopInfoHeaderBar = header;
    l.DirectionalLight = directionalLight;
    l.HideBanner = [this] { ++bannerHidden; };
    l.ShowMessage = [this](const std::string& m) { messages.push_back(m); };
    l.CloseSlimeSelectorPanel_NoAnim = [this] { ++selectorClosed; };
    l.Slime = [this] { return slime; };
    return l;
  }
  // Starts the slime scene with a header bar; `more` adds the objects a test needs.
  SlimePhysics& StartWith(std::function<void(Scene&)> more) {
    LoadScene([this, more](Scene& s) {
      Build(s);
      header = s.CreateGameObject("CoinGemTopInfoHeaderBar");
      if (more) more(s);
    });
    host.Frame();
    return *slime;
  }

  TestCameraDesc cameras;
  GameObject* header = nullptr;
  int bannerHidden = 0, selectorClosed = 0;
  std::vector<std::string> messages;
};

}  // namespace gx::test
