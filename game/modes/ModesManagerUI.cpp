#include "game/modes/ModesManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Image.h"
#include "game/modes/DeviceCamera.h"

namespace gx {

ModesManagerUI* ModesManagerUI::Instance = nullptr;

namespace {
Color FromBytes(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

void ShowByName(const std::vector<Ref<GameObject>>& list, std::string_view name) {
  for (auto& o : list)
    if (o) o->SetActive(false);
  for (auto& o : list)
    if (o && o->name == name) {
      o->SetActive(true);
      return;
    }
}
}  // namespace

std::string_view ModesManagerUI::Name(AvailableMainModes m) {
  static constexpr std::string_view names[] = {"Slimes", "Add", "Camera", "Paint", "GemUnlocks"};
  const auto i = static_cast<size_t>(m);
  return i < std::size(names) ? names[i] : std::string_view{};
}

std::string_view ModesManagerUI::Name(AvailableSlimeModes m) {
  static constexpr std::string_view names[] = {"Plain", "Animal", "Planet", "Designs", "Goo", "Special", "GemUnlocks"};
  const auto i = static_cast<size_t>(m);
  return i < std::size(names) ? names[i] : std::string_view{};
}

void ModesManagerUI::Awake() {
  Instance = this;
  if (Camera* cam = Camera::main())
    if (auto* dc = cam->gameObject()->GetComponent<DeviceCamera>()) DC = dc;
}

void ModesManagerUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ModesManagerUI::ResetSlimeButtons() {
  for (auto& i : SlimeModeButtons)
    if (i) i->color = FromBytes(kUnselected);
}

void ModesManagerUI::ResetMainButtons() {
  for (auto& i : MainModeButtons)
    if (i) i->color = FromBytes(kUnselected);
}

void ModesManagerUI::SelectSlimeMode(AvailableSlimeModes mode) {
  SelectedSlimeMode = mode;
  ShowByName(SlimeModesList, Name(mode));
}

void ModesManagerUI::SelectMainMode(AvailableMainModes mode) {
  // Camera mode hides the group of both wallet bars; any other mode brings them back.
  if (SelectedMainMode == AvailableMainModes::Camera && mode != AvailableMainModes::Camera) ShowWalletBars();
  SelectedMainMode = mode;
  for (auto& o : MainModesList)
    if (o) o->SetActive(false);
  const bool catalogue = Name(mode) == "Slimes";
  for (auto& o : SlimeModesElements)
    if (o) o->SetActive(catalogue);
  if (Name(mode) == "Camera") {
    if (GM.CoinGemTopInfoHeaderBar) GM.CoinGemTopInfoHeaderBar->SetActive(false);
    if (GM.HideBanner) GM.HideBanner();
  }
  ShowByName(MainModesList, Name(mode));
}

void ModesManagerUI::OnEnable() { CheckIfCameraWasBeingUsed(); }

void ModesManagerUI::OnDisable() {
  // The list closed in camera mode (without a photo): play shows the wallet again.
  if (SelectedMainMode == AvailableMainModes::Camera) ShowWalletBars();
}

void ModesManagerUI::ShowWalletBars() {
  if (GM.CoinGemTopInfoHeaderBar) GM.CoinGemTopInfoHeaderBar->SetActive(true);
}

void ModesManagerUI::CheckIfCameraWasBeingUsed() {
  if (SelectedMainMode != AvailableMainModes::Camera) return;
  if (GM.CoinGemTopInfoHeaderBar) GM.CoinGemTopInfoHeaderBar->SetActive(false);
  if (DeviceCamera* dc = DC.get()) dc->PlayBackCam(!dc->isFrontCameraPlayingNow);
}

void ModeButton::OnPressButton() {
  ModesManagerUI* m = ModesManager.get();
  if (!m) return;
  if (isMainModeButton) {
    m->ResetMainButtons();
    m->SelectMainMode(MainMode);
    if (MainMode == ModesManagerUI::AvailableMainModes::Slimes) {
      m->ResetSlimeButtons();
      m->SelectSlimeMode(ModesManagerUI::AvailableSlimeModes::Plain);
    }
  } else {
    m->ResetSlimeButtons();
    m->SelectSlimeMode(SlimeMode);
  }
  SetButtonWhiteExplicit(gameObject());
}

void ModeButton::SetButtonWhiteExplicit(GameObject* ButtonIcon) {
  if (ButtonIcon)
    if (auto* i = ButtonIcon->GetComponent<Image>()) i->color = {1, 1, 1, 1};
}

void ModeButton::SetGemUnlocksMenu() {
  if (ModesManagerUI* m = ModesManager.get()) m->SelectSlimeMode(SlimeMode);
}

}  // namespace gx
