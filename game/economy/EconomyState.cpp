/*
 * Writes a snapshot of wallet, slime, offers, gifts and wheel as JSON. Write adds its keys to an
 * object the caller has already opened: the two wallet counts go straight in, the rest into a
 * nested economy object. Collectables and PhaseName turn the slime's lists into arrays. An absent
 * slime economy, offers object or wheel drops its keys altogether, while absent smaller parts give
 * 0, false or an empty text, so a reader must check that a group is there before using it.
 */
#include "game/economy/EconomyState.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/economy/CollectableObj.h"
#include "game/economy/FortuneWheel.h"
#include "game/economy/Gifts.h"
#include "game/economy/Offers.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/TimeDifference.h"
#include "game/economy/WalletAccess.h"
#include "game/shell/GameManager.h"
#include "game/wallet/Wallet.h"

namespace gx::EconomyState {

namespace {

const char* PhaseName(CollectableObj::Phase p) {
  switch (p) {
    case CollectableObj::Phase::Rising: return "rising";
    case CollectableObj::Phase::Resting: return "resting";
    case CollectableObj::Phase::Sinking: return "sinking";
    case CollectableObj::Phase::Collected: return "collected";
  }
  // Reached only by a value outside the enum.
  return "";
}

// Entries that are gone or carry no collectable are skipped, so array positions need not match the
// list's.
void Collectables(JsonWriter& w, const char* key, const std::vector<Ref<GameObject>>& list) {
  const Camera* cam = Camera::main();
  w.Key(key).BeginArray();
  for (const Ref<GameObject>& g : list) {
    const CollectableObj* c = g ? g->GetComponent<CollectableObj>() : nullptr;
    if (!c) continue;
    const Transform* child = c->childActualObj.get();
    // The child is what rises and sinks while the root stays put, so its position is where the
    // coin is seen.
    const Vector3 at = child ? child->position() : g->transform()->position();
    const Vector3 screen = cam ? cam->WorldToScreenPoint(at) : Vector3{};
    const auto* sphere = g->GetComponent<SphereCollider>();
    w.BeginObject();
    w.Key("x").Value(screen.x);
    w.Key("y").Value(screen.y);
    w.Key("depth").Value(c->temp_Z);
    w.Key("phase").Value(PhaseName(c->phase));
    // Taken from the collider, not the phase: at depth 0.1 a collectable can still be rising yet
    // already tappable.
    w.Key("tappable").Value(sphere && sphere->enabled());
    w.EndObject();
  }
  w.EndArray();
}

}  // namespace

void Write(JsonWriter& w, const GameManager* gm) {
  const Wallet* wallet = WalletAccess::Get();
  // No wallet reads as 0, the same as an empty one.
  w.Key("CoinsCount").Value(wallet ? wallet->CoinsCount() : 0);
  w.Key("GemsCount").Value(wallet ? wallet->GemsCount() : 0);
  w.Key("economy").BeginObject();
  if (const SlimeEconomy* e = SlimeEconomy::Instance) {
    w.Key("subCoins").Value(e->subCoins);
    Collectables(w, "coinsOnSlime", e->coinsOnSlime);
    Collectables(w, "gemsOnSlime", e->gemsOnSlime);
  }
  if (const Offers* o = Offers::Instance) {
    w.Key("DoubleOfferEnabled").Value(o->DoubleOfferEnabled());
    w.Key("doubleOfferSecondsLeft").Value(o->DoubleOfferSecondsLeft());
    w.Key("BoostOfferEnabled").Value(o->BoostOfferEnabled());
    w.Key("boostSecondsLeft").Value(o->BoostSecondsLeft());
    w.Key("chimes").Value(o->chimes);
    if (const GameManager* g = gm) {
      // A button that is on under a hidden parent counts as not shown.
      auto shown = [](const Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
      auto fill = [](const Image* i) { return i ? i->fillAmount : 0.0f; };
      const GameObject* ind = g->DoubleOfferOnIndicator.get();
      // Without an indicator both ring and group are null, which then read as fill 0 and alpha 0.
      const Transform* ring = ind ? Utilities::FindDeepChild(ind->transform(), Offers::kDoubleOfferFiller) : nullptr;
      const CanvasGroup* group = ind ? ind->GetComponent<CanvasGroup>() : nullptr;
      w.Key("offerButtons").BeginObject();
      w.Key("DoubleOfferMainButton").Value(shown(g->DoubleOfferMainButton));
      w.Key("DoubleOfferOnIndicator").Value(shown(g->DoubleOfferOnIndicator));
      w.Key("doubleOfferIndicatorAlpha").Value(group ? group->alpha : 0.0f);
      w.Key("doubleOfferFill").Value(fill(ring ? ring->gameObject()->GetComponent<Image>() : nullptr));
      w.Key("BoostOfferMainButton").Value(shown(g->BoostOfferMainButton));
      // Every value other than 1 reads as coins.
      w.Key("boostOffered").Value(o->offeredBoost == 1 ? "gems" : "coins");
      w.Key("boostFill").Value(fill(g->BoostOfferClaimTimeLeftCircularFiller.get()));
      w.EndObject();
    }
  }
  // Static readings, written even with no controller or offers.
  w.Key("giftHours").Value(Gifts::GiftHours());
  w.Key("wheelHours").Value(Gifts::WheelHours());
  w.Key("giftReady").Value(Gifts::GiftReady());
  // The controller may hold another type here or nothing; either way the cast gives null and the
  // wheel is left out.
  if (const FortuneWheel* fw = gm ? dynamic_cast<const FortuneWheel*>(gm->FW.get()) : nullptr) {
    w.Key("wheel").BeginObject();
    w.Key("shown").Value(fw->gameObject()->activeInHierarchy());
    w.Key("angle").Value(fw->angle());
    w.Key("speed").Value(fw->Speed);
    w.Key("state").Value(fw->state());
    w.Key("payouts").Value(fw->payouts);
    w.Key("lastCoins").Value(fw->lastCoins);
    w.Key("lastGems").Value(fw->lastGems);
    // The segment whose sensor lies nearest the pointer's, told apart from what was paid.
    const SpinReward* nearest = fw->SegmentUnderPointer();
    // Changes as the wheel turns, while lastCoins and lastGems keep the amounts of the last
    // payout.
    w.Key("underPointer").Value(nearest ? nearest->gameObject()->name : std::string());
    w.Key("underPointerCoins").Value(nearest ? nearest->Coins : 0);
    w.Key("underPointerGems").Value(nearest ? nearest->Gems : 0);
    const Text* msg = fw->ComeBackMessage.get();
    w.Key("message").Value(msg ? msg->text : std::string());
    const GameObject* spin = fw->SpinButton.get();
    w.Key("spinButton").Value(spin && spin->activeInHierarchy());
    // Every sound of the wheel (its own source and the ticking sensor's), and those heard.
    int sounds = 0, audible = 0;
    // Counted from the wheel's parent, so sources beside the wheel are included; without a parent
    // both counts stay 0.
    if (const Transform* backing = fw->transform()->parent())
      for (const AudioSource* a : backing->gameObject()->GetComponentsInChildren<AudioSource>(true)) {
        sounds += a->plays();
        audible += a->audiblePlays();
      }
    w.Key("sounds").Value(sounds);
    w.Key("audibleSounds").Value(audible);
    w.EndObject();
  }
  w.EndObject();
}

}  // namespace gx::EconomyState
