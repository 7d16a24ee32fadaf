// The gift panel: the daily gift and the reward wheel behind their time gates. The panel's parts
// are reached by name until the wheel and the gifts have their components.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/Utilities.h"
#include "game/shell/GameManager.h"

namespace gx {

namespace {

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The gifts are ready or waiting: the wait text shows while they wait, the claim buttons take
// touches only when ready.
void PrepareGifts(GameObject* panel, bool isready) {
  SetActive(Utilities::FindRootedObject(panel, "WaitText"), !isready);
  for (const char* name : {"FreeCoinsGiftButton", "FreeGemsGiftButton"})
    if (auto* button = Utilities::FindRootedComponent<Button>(panel, name)) button->interactable = isready;
}

// The nearest canvas above the panel that is not the root one: the panel's own layer.
Canvas* OwnCanvas(GameObject* panel) {
  for (Transform* t = panel ? panel->transform()->parent() : nullptr; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c->isRootCanvas() ? nullptr : c;
  return nullptr;
}

}  // namespace

void GameManager::PanelGift(bool show) {
  SwitchOffUIBoxes({SlimeSelectorPanel.get()});
  auto hours = [this](const char* key) { return CheckTimeDifference ? CheckTimeDifference(key) : 23; };
  const int wheelHours = hours("WheelTimeDifference");
  const int giftHours = hours("DailyGiftTimeDifference");
  GameObject* panel = GiftPanel.get();
  PrepareGifts(panel, giftHours > 22);
  if (!panel) return;
  Canvas* canvas = OwnCanvas(panel);
  if (show) {
    Reopen(panel, GiftPanelAnim.get(), "Close", "Open");
    if (canvas) canvas->gameObject()->SetActive(true);
    SetTopLeftUIButtons(false);
    SetActive(Utilities::FindRootedObject(panel, "SpinButton"), wheelHours > 1);
    SetActive(Utilities::FindRootedObject(panel, "ComeBackText"), wheelHours < 2);
  } else {
    if (!panel->activeInHierarchy()) return;
    if (GiftPanelAnim) GiftPanelAnim->SetTrigger("Close");
    SetActive(Utilities::FindRootedObject(panel, "WinParticleEffect"), false);
    Ref<GameObject> gift = GiftPanel;
    Ref<Animator> anim = GiftPanelAnim;
    Ref<GameObject> layer = canvas ? canvas->gameObject() : nullptr;
    ScheduleClose(panel, AfterDelay(0.65f, [this, gift, anim, layer] {
                    if (anim) anim->ResetTrigger("Close");
                    SetTopLeftUIButtons(true);
                    if (gift) gift->SetActive(false);
                    if (layer) layer->SetActive(false);
                  }));
  }
}

}  // namespace gx
