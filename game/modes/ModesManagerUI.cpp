/*
 * Switches the selection screen between its main modes and, within the catalogue, between slime
 * categories. A ModeButton press clears the looks of its row, has the manager show the content
 * whose object name matches the mode, then lights its own tab. The selected main mode is kept
 * while the screen is closed, so reopening it in camera mode hides the wallet bar and starts the
 * camera again.
 */
#include "game/modes/ModesManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/modes/DeviceCamera.h"
#include "game/ui/Kit.h"

namespace gx {

ModesManagerUI* ModesManagerUI::Instance = nullptr;

namespace {
Color FromBytes(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// A tab's look: its face opaque and the kit's highlight on, or faded without it.
void LookSelected(Image* face, bool selected) {
  if (!face) return;
  face->color = FromBytes(selected ? ModesManagerUI::kSelected : ModesManagerUI::kUnselected);
  ui::SetTabSelected(face->gameObject()->GetComponent<Button>(), selected);
}

// Everything is hidden first, then the first object with the name is shown. An unknown or empty
// name therefore leaves the whole list hidden.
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

// The enum value is the index, so this order must follow the enum, and the names must equal those
// of the content objects. FillModeTabs also casts each tab's position to the enum, which ties the
// tab order to it. A value past the end gives an empty name.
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
  // Clears the pointer just when it is this object, so a newer manager that has taken the place
  // keeps it.
  if (Instance == this) Instance = nullptr;
}

void ModesManagerUI::ResetSlimeButtons() {
  for (auto& i : SlimeModeButtons) LookSelected(i.get(), false);
}

void ModesManagerUI::ResetMainButtons() {
  for (auto& i : MainModeButtons) LookSelected(i.get(), false);
}

void ModesManagerUI::SelectSlimeMode(AvailableSlimeModes mode) {
  SelectedSlimeMode = mode;
  ShowByName(SlimeModesList, Name(mode));
}

void ModesManagerUI::SelectMainMode(AvailableMainModes mode) {
  // Camera mode hides the group of both wallet bars; any other mode brings them back.
  if (SelectedMainMode == AvailableMainModes::Camera && mode != AvailableMainModes::Camera) ShowWalletBars();
  // Set after the check above, which needs the mode being left.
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
  // The negated flag resumes the camera last in use instead of switching to the other one.
  if (DeviceCamera* dc = DC.get()) dc->PlayBackCam(!dc->isFrontCameraPlayingNow);
}

void ModeButton::OnPressButton() {
  ModesManagerUI* m = ModesManager.get();
  if (!m) return;
  if (isMainModeButton) {
    // The row is cleared before the press is shown, because SetButtonWhiteExplicit lights one tab
    // and leaves the others alone.
    m->ResetMainButtons();
    m->SelectMainMode(MainMode);
    if (MainMode == ModesManagerUI::AvailableMainModes::Slimes) {
      // Going back to the catalogue starts it at Plain whatever category was open before, so the
      // category row has to be reset along with the content.
      m->ResetSlimeButtons();
      m->SelectSlimeMode(ModesManagerUI::AvailableSlimeModes::Plain);
      // The category whose slimes show is the one that looks chosen.
      for (auto& face : m->SlimeModeButtons)
        if (ModeButton* b = face ? face->gameObject()->GetComponent<ModeButton>() : nullptr)
          if (b->SlimeMode == ModesManagerUI::AvailableSlimeModes::Plain) b->SetButtonWhiteExplicit(b->gameObject());
    }
  } else {
    m->ResetSlimeButtons();
    m->SelectSlimeMode(SlimeMode);
  }
  SetButtonWhiteExplicit(gameObject());
}

void ModeButton::SetButtonWhiteExplicit(GameObject* ButtonIcon) {
  if (ButtonIcon) LookSelected(ButtonIcon->GetComponent<Image>(), true);
}

void ModeButton::SetGemUnlocksMenu() {
  // Changes the category shown but leaves the looks of the tabs as they are, unlike OnPressButton.
  if (ModesManagerUI* m = ModesManager.get()) m->SelectSlimeMode(SlimeMode);
}

}  // namespace gx
