// The mode tabs of the slime selection screen: a main row (catalogue, adding, camera, painting,
// gem unlocks) and, in the catalogue only, a row of categories. Contents are matched to modes by
// object name; the selected tab is opaque white, the others faded.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/modes/ModesLinks.h"

namespace gx {
class DeviceCamera;
class Image;

class ModesManagerUI : public ComponentOf<ModesManagerUI> {
 public:
  enum class AvailableMainModes : int32_t { Slimes = 0, Add = 1, Camera = 2, Paint = 3, GemUnlocks = 4 };
  enum class AvailableSlimeModes : int32_t {
    Plain = 0,
    Animal = 1,
    Planet = 2,
    Designs = 3,
    Goo = 4,
    Special = 5,
    GemUnlocks = 6
  };
  static std::string_view Name(AvailableMainModes m);
  static std::string_view Name(AvailableSlimeModes m);
  static constexpr Color32 kSelected{255, 255, 255, 255}, kUnselected{255, 255, 255, 100};

  static ModesManagerUI* Instance;

  AvailableSlimeModes SelectedSlimeMode = AvailableSlimeModes::Plain;
  AvailableMainModes SelectedMainMode = AvailableMainModes::Slimes;
  std::vector<Ref<GameObject>> SlimeModesList, MainModesList;
  std::vector<Ref<Image>> SlimeModeButtons, MainModeButtons;
  std::vector<Ref<GameObject>> SlimeModesElements;
  Ref<DeviceCamera> DC;
  ModesLinks GM;

  void Awake() override;
  // The selector is on the selection screen: showing it again in camera mode restarts the camera
  // in use and hides the wallet (CheckIfCameraWasBeingUsed); leaving it shows the wallet again.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ResetSlimeButtons();
  void ResetMainButtons();
  void SelectSlimeMode(AvailableSlimeModes Name);
  void SelectMainMode(AvailableMainModes name);
  void CheckIfCameraWasBeingUsed();

 private:
  void ShowWalletBars();
};

class ModeButton : public ComponentOf<ModeButton> {
 public:
  Ref<ModesManagerUI> ModesManager;
  ModesManagerUI::AvailableSlimeModes SlimeMode = ModesManagerUI::AvailableSlimeModes::Plain;
  ModesManagerUI::AvailableMainModes MainMode = ModesManagerUI::AvailableMainModes::Slimes;
  bool isMainModeButton = false;

  void OnPressButton();
  void SetButtonWhiteExplicit(GameObject* ButtonIcon);
  void SetGemUnlocksMenu();
};

}  // namespace gx
