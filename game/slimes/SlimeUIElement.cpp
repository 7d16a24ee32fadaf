/*
 * Ties one entry of the slime list to its scene objects and to its use count in the settings
 * store. The constructor finds the parts under the bowl and fills in icon and price; the display
 * methods then show or hide those parts from the stored count. Purchase takes a locked slime to 0
 * and Utilize counts up from there. The count is read afresh each time, so copies of an entry
 * agree, but SetDisplay has to be called again before a change shows.
 */
#include "game/slimes/SlimeUIElement.h"

#include <limits>

#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/wallet/NumberFormat.h"

namespace gx {

namespace {
void AddClick(const Ref<GameObject>& go, std::function<void()> fn) {
  if (!go) return;
  // Adds to the listeners already there, so adding an action twice makes one click run both. An
  // object without a Button is passed over.
  if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(std::move(fn));
}
}  // namespace

SlimeUIElement::SlimeUIElement(std::string name_, GameObject* bowl, std::shared_ptr<Texture2D> icon, int32_t cost_,
                               bool isGemUnlock_, std::shared_ptr<Sprite> buyButtonIcon,
                               std::shared_ptr<Sprite> priceIcon, const std::string* priceText)
    : name(std::move(name_)),
      cost(cost_),
      SlimeBowlListButton(bowl),
      texture(std::move(icon)),
      isGemUnlock(isGemUnlock_),
      buyingButtonIcon_(std::move(buyButtonIcon)),
      buyingElementIcon_(std::move(priceIcon)) {
  // Without a bowl the entry still has its name, cost and lock state; the part references stay
  // empty and the display methods skip them.
  if (!bowl) return;
  bowl->name = name;
  Transform* t = bowl->transform();
  // The icon is expected on the first child of the first child. Both counts are checked first, so
  // a bowl laid out otherwise just gets no icon.
  if (t->childCount() > 0 && t->GetChild(0)->childCount() > 0)
    if (auto* img = t->GetChild(0)->GetChild(0)->gameObject()->GetComponent<RawImage>()) img->texture = texture;
  LockedPanel = Utilities::FindRootedObject(bowl, "LockedPanel");
  DeleteButton = Utilities::FindRootedObject(bowl, "DeleteButton");
  SendButton = Utilities::FindRootedObject(bowl, "SendButton");
  NewPanel = Utilities::FindRootedObject(bowl, "NewPanel");
  InUseMark = Utilities::FindRootedObject(bowl, "InUseMark");
  if (GameObject* lock = LockedPanel.get()) {
    if (auto* img = Utilities::FindRootedComponent<Image>(lock, "BuyingButtonIcon")) img->sprite = buyingButtonIcon_;
    if (auto* img = Utilities::FindRootedComponent<Image>(lock, "BuyingElementIcon")) img->sprite = buyingElementIcon_;
    if (auto* text = Utilities::FindRootedComponent<Text>(lock, "PriceText"))
      text->text = priceText ? *priceText : DisplayCoinFormat(cost);
  }
}

int SlimeUIElement::UseCount() const { return Settings::GetInt(Key(name), -1); }

void SlimeUIElement::Purchase() const {
  // The lock test keeps a second purchase from setting a count such as 5 back to 0. No credits are
  // taken here; the caller has to do that.
  if (IsLocked()) Settings::SetInt(Key(name), 0);
}

void SlimeUIElement::Utilize() const {
  if (IsLocked()) return;
  // A tampered count at the largest int stays there instead of wrapping to "locked".
  const int uses = UseCount();
  // A bought slime goes from 0 to 1 on first use, which ends its new state. A free one starts at
  // the absent value -1 and goes to 0, but is not marked new because IsNew needs a cost above 0.
  if (uses < std::numeric_limits<int>::max()) Settings::SetInt(Key(name), uses + 1);
}

void SlimeUIElement::AddSelectAction(std::function<void()> fn) const { AddClick(SlimeBowlListButton, std::move(fn)); }
void SlimeUIElement::AddLockedAction(std::function<void()> fn) const { AddClick(LockedPanel, std::move(fn)); }
void SlimeUIElement::AddDeleteAction(std::function<void()> fn) const { AddClick(DeleteButton, std::move(fn)); }
void SlimeUIElement::AddSendAction(std::function<void()> fn) const { AddClick(SendButton, std::move(fn)); }

void SlimeUIElement::SetDeletionAllowed(bool allowed) {
  // The flag belongs to this copy of the entry, while the two buttons are shared with the other
  // copies.
  deletable = allowed;
  if (DeleteButton) DeleteButton->SetActive(allowed);
  if (SendButton) SendButton->SetActive(allowed);
}

void SlimeUIElement::SetDisplay(int64_t, bool allSlimesUnlockedForTesting) const {
  // New needs a count of exactly 0 and locked a negative one, so the two are not shown together.
  // The testing switch changes only what is shown, not the stored count.
  const bool showNew = !allSlimesUnlockedForTesting && IsNew();
  const bool showLock = !allSlimesUnlockedForTesting && IsLocked();
  if (NewPanel) NewPanel->SetActive(showNew);
  if (LockedPanel) LockedPanel->SetActive(showLock);
}

void SlimeUIElement::SetInUse(bool inUse) const {
  if (InUseMark) InUseMark->SetActive(inUse);
}

}  // namespace gx
