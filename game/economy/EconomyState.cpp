#include "game/economy/EconomyState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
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
  return "";
}

void Collectables(JsonWriter& w, const char* key, const std::vector<Ref<GameObject>>& list) {
  const Camera* cam = Camera::main();
  w.Key(key).BeginArray();
  for (const Ref<GameObject>& g : list) {
    const CollectableObj* c = g ? g->GetComponent<CollectableObj>() : nullptr;
    if (!c) continue;
    const Transform* child = c->childActualObj.get();
    const Vector3 at = child ? child->position() : g->transform()->position();
    const Vector3 screen = cam ? cam->WorldToScreenPoint(at) : Vector3{};
    const auto* sphere = g->GetComponent<SphereCollider>();
    w.BeginObject();
    w.Key("x").Value(screen.x);
    w.Key("y").Value(screen.y);
    w.Key("depth").Value(c->temp_Z);
    w.Key("phase").Value(PhaseName(c->phase));
    w.Key("tappable").Value(sphere && sphere->enabled());
    w.EndObject();
  }
  w.EndArray();
}

}  // namespace

void Write(JsonWriter& w) {
  const Wallet* wallet = WalletAccess::Get();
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
  }
  w.Key("giftHours").Value(Gifts::GiftHours());
  w.Key("wheelHours").Value(Gifts::WheelHours());
  w.Key("giftReady").Value(Gifts::GiftReady());
  if (GameObject* g = GameObject::Find("FortuneWheel"))
    if (const FortuneWheel* fw = g->GetComponent<FortuneWheel>()) {
      w.Key("wheel").BeginObject();
      w.Key("angle").Value(fw->angle());
      w.Key("speed").Value(fw->Speed);
      w.Key("state").Value(fw->state());
      w.Key("payouts").Value(fw->payouts);
      w.Key("lastCoins").Value(fw->lastCoins);
      w.Key("lastGems").Value(fw->lastGems);
      // The segment whose sensor lies nearest the pointer's, told apart from what was paid.
      const SpinReward* nearest = nullptr;
      if (const GameObject* p = fw->Pointer.get()) {
        float best = 1e30f;
        for (const Ref<SpinReward>& r : fw->RewardObjects)
          if (const SpinReward* s = r.get()) {
            const float d = Vector3::Distance(s->transform()->position(), p->transform()->position());
            if (d < best) best = d, nearest = s;
          }
      }
      w.Key("underPointer").Value(nearest ? nearest->gameObject()->name : std::string());
      w.Key("underPointerCoins").Value(nearest ? nearest->Coins : 0);
      w.Key("underPointerGems").Value(nearest ? nearest->Gems : 0);
      const Text* msg = fw->ComeBackMessage.get();
      w.Key("message").Value(msg ? msg->text : std::string());
      w.EndObject();
    }
  w.EndObject();
}

}  // namespace gx::EconomyState
