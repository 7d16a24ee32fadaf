/*
 * Builds the settings panel from top to bottom: the sound toggles, the graphics pair, privacy and
 * exit, then the hidden developer card and the version line that opens it. Objects needed later
 * are kept in the GameManager, and most taps go back to it through listeners; the sound toggles
 * are wired to the SoundManager and the graphics pair to GraphicsButtons.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"
#include "game/shell/GraphicsButtons.h"
#include "game/shell/HiddenGesture.h"
#include "game/shell/ShellPanels.h"
#include "game/shell/SoundManager.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

void BuildSettingsPanel(GameObject* root, GameManager& gm, SoundManager* sound) {
  ui::PanelShell p = ui::Panel(root, "SettingsMainPanel", {.rect = {.size = {900, 1250}}, .title = "Settings"});
  gm.SettingsMainPanel = p.root;
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelSettingsMain(false); });
  GameObject* f = p.frame;
  // Rows hang from the frame's top centre, so a lower y is further down. Steps of 140 from -230
  // leave 10 between rows 130 high.
  auto row = [](float y) { return ui::Place{.anchor = {0.5f, 1}, .pos = {0, y}, .size = {740, 130}}; };

  auto* sounds = ui::Toggle(f, "SoundsToggle", {.rect = row(-230), .text = "Sounds", .labelWidth = 550});
  auto* music = ui::Toggle(f, "MusicToggle", {.rect = row(-370), .text = "Music", .isOn = false, .labelWidth = 550});
  auto* vibration =
      ui::Toggle(f, "VibrationsToggle", {.rect = row(-510), .text = "Vibration", .isOn = false, .labelWidth = 550});
  // Without a sound manager the toggles are still built but stay unwired. Vibration is passed
  // before music, unlike the order on screen, and the compiler would not notice a swap.
  if (sound) WireSoundToggles(*sound, sounds, vibration, music);

  // Each graphics button offers the other level; the controller shows one of them.
  ui::Place gfx{.anchor = {0.5f, 1}, .pos = {0, -660}, .size = {640, 140}};
  auto* low = ui::Button(f, "LowGraphicsButton", {.rect = gfx, .text = "Graphics: Fast", .tone = ui::Tone::Blue});
  auto* high = ui::Button(f, "HighGraphicsButton", {.rect = gfx, .text = "Graphics: Pretty", .tone = ui::Tone::Blue});
  gm.LowGraphicsButton = low->gameObject();
  gm.HighGraphicsButton = high->gameObject();
  // Both buttons share one place, so one has to start off or they would cover each other.
  high->gameObject()->SetActive(false);
  // Reads the two fields just set, so it has to come after them.
  GraphicsButtons::Wire(gm.LowGraphicsButton.get(), gm.HighGraphicsButton.get());

  auto* privacy = ui::Button(f, "PrivacyPolicyButton",
                             {.rect = {.anchor = {0.5f, 1}, .pos = {0, -810}, .size = {640, 130}},
                              .text = "Privacy policy",
                              .tone = ui::Tone::Plain,
                              .textSize = 44});
  privacy->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.VisitPrivacyURL(); });
  auto* exit = ui::Button(f, "ExitGameButton",
                          {.rect = {.anchor = {0.5f, 1}, .pos = {0, -960}, .size = {640, 140}},
                           .text = "Exit game",
                           .tone = ui::Tone::Pink});
  exit->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.ExitGame(); });
#if defined(GLOOPIX_WEB)
  exit->gameObject()->SetActive(false);  // a browser tab cannot close itself: the player closes it
#endif

  // Developer switches, behind five quick taps on the version line: a card standing on the panel
  // (the native advert hangs under it).
  GameObject* dev =
      ui::PanelFrame(f, "DevTools",
                     {.rect = {.anchor = {0.5f, 1}, .pos = {0, 16}, .size = {800, 300}, .pivot = {0.5f, 0}},
                      .color = ui::theme().well});
  // This toggle is placed from the card's left edge and the next from its right: on a width of 800
  // their anchor points fall at 205 and 595, which leaves 20 between toggles 370 wide.
  auto* unlock = ui::Toggle(dev, "UnlockAllSlimesToggle",
                            {.rect = {.anchor = {0, 0.5f}, .pos = {205, 60}, .size = {370, 130}},
                             .text = "God mode",
                             .isOn = false,
                             .labelWidth = 180,
                             .textSize = 36});
  unlock->onValueChanged.AddPersistentListener(&gm, [](GameManager& g, bool on) { g.onDevTestUnlockAllSlimes(on); });
  auto* ads = ui::Toggle(dev, "ShowAdsToggle",
                         {.rect = {.anchor = {1, 0.5f}, .pos = {-205, 60}, .size = {370, 130}},
                          .text = "Adverts",
                          .isOn = true,
                          .labelWidth = 180,
                          .textSize = 36});
  // Added after the toggle got its starting value, so building the panel does not itself call
  // onSetShowAds.
  ads->onValueChanged.AddPersistentListener(&gm, [](GameManager& g, bool on) { g.onSetShowAds(on); });
  BuildDevPanelGallery(root, gm, dev);
  // The gallery call above must already have put DevPanelsButton on the card, as the result of
  // Find is used directly. The offset of -65 sets it below the two toggles, which stand at 60.
  RectOf(dev->transform()->Find("DevPanelsButton")->gameObject())->anchoredPosition = {0, -65};
  // The card starts hidden; the gesture below gets it as its target.
  dev->SetActive(false);
  gm.DevTools = dev;

  auto* secret = ui::Button(f, "DevToolsSecretTap",
                            {.rect = {.anchor = {0.5f, 0}, .pos = {0, 95}, .size = {500, 126}},
                             .text = "Gloopix version 1.4",
                             .tone = ui::Tone::Plain,
                             .textSize = 32});
  // Zero alpha hides the button's plate but not its touch area, so it looks like a plain line of
  // text and still takes taps.
  secret->targetGraphic.get()->color = {1, 1, 1, 0};
  auto* gesture = secret->gameObject()->AddComponent<HiddenGesture>();
  gesture->target = dev;
  // Each click is passed on as one tap; the counting is left to the gesture, which is also the
  // listener's target.
  secret->onClick.AddPersistentListener(gesture, [](HiddenGesture& h) { h.Tap(); });
}

}  // namespace gx::ShellPanels
