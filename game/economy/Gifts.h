// The daily gift of the gift panel: 30 coins or 1 gem about once a day. Both claim buttons share
// the one stored moment "DailyGiftTimeDifference"; claiming either closes both until the next day.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class Button;

class Gifts : public ComponentOf<Gifts> {
 public:
  int dailyFreeCoinsAmount = 30;
  int dailyFreeGemsAmount = 1;
  bool areRewardsReady = false;
  Ref<GameObject> WaitText;
  std::vector<Ref<Button>> FreeGiftAwardButtons;
  // Shows a message to the player (the scene controller's message dialog).
  std::function<void(const std::string&)> showMessage;

  static constexpr const char* kGiftKey = "DailyGiftTimeDifference";
  static constexpr const char* kWheelKey = "WheelTimeDifference";

  void RemapRefs(CloneMap& map) override;
  // The panel opens: readiness is decided now, not when a button is pressed.
  void OnEnable() override;

  void PrepareGifts(bool isready);
  void GetFreeCoins();
  void GetFreeGems();

  // The gates as the gift panel reads them on opening and closing. A gate never claimed stays open:
  // looking at the panel without claiming must not start the wait.
  static int GiftHours();
  static int WheelHours();
  static bool GiftReady() { return GiftHours() > 22; }
  static bool SpinReady() { return WheelHours() > 1; }
  static bool ShowComeBack() { return WheelHours() < 2; }

 private:
  void Claim(bool gems);
};

}  // namespace gx
