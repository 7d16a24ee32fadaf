// What the modes reach of the scene controller: its wallet header bar, light and sound source, the
// slime in the bowl, and the banner, message and panel calls. The scene builder fills it from the
// scene controller.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace gx {
class AudioSource;
class CanvasGroup;
class GameObject;
class Light;
class SlimePhysics;

struct ModesLinks {
  Ref<GameObject> CoinGemTopInfoHeaderBar;  // the wallet header bar
  Ref<CanvasGroup> headerBarGroup;          // its group: opacity 0 hides it while pictures are taken
  Ref<Light> DirectionalLight;
  Ref<AudioSource> AudioSrc;
  std::function<void()> HideBanner;
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> CloseSlimeSelectorPanel_NoAnim;
  std::function<SlimePhysics*()> Slime;  // the slime in the bowl, or none

  SlimePhysics* slime() const { return Slime ? Slime() : nullptr; }

  void Message(const std::string& text) const {
    if (ShowMessage) ShowMessage(text);
  }
  void SetHeaderOpacity(float a) const;
};

}  // namespace gx
