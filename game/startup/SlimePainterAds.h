// On the painting panel: keeps the banner hidden while painting (on showing, on hiding and every
// tenth frame in between) and hands the wallet to the header bar; the bottom bar stays hidden after.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class GameManager;

class SlimePainterAds : public ComponentOf<SlimePainterAds> {
 public:
  Ref<GameManager> GM;  // the scene controller with the wallet bars, wired by the scene

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace gx
