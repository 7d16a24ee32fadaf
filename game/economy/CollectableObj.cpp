/*
 * Takes one coin or gem through routines that share phase and temp_Z. Start launches Life, which
 * counts the depth down to 0 and later calls DrownObj, whose SinkAway counts it up again and
 * destroys the object. RewardCollectable stops both before it starts Collect, so one routine at a
 * time moves the child. Collected is final: DrownObj and RewardCollectable return at once in that
 * phase. LateUpdate works beside them and touches just the glow material.
 */
#include "game/economy/CollectableObj.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/WalletAccess.h"
#include "game/shell/GameManager.h"
#include "game/sim/SurfaceLook.h"
#include "game/wallet/Wallet.h"

namespace gx {

namespace {
// Depth per step: from 3 to 0 is about 150 steps, or 1.5 s of waits in all.
constexpr float kStep = 0.02f;
constexpr float kStepWait = 0.01f;
}  // namespace

void CollectableObj::RemapRefs(CloneMap& map) {
  map(childActualObj);
  map(renderer_);
  map(trailObj);
  for (auto& r : CollectAnimationObjects) map(r);
}

SphereCollider* CollectableObj::tapTarget() const { return gameObject()->GetComponent<SphereCollider>(); }

void CollectableObj::SetDepth(float z) {
  if (Transform* t = childActualObj.get()) {
    Vector3 p = t->localPosition;
    t->localPosition = {p.x, p.y, z};
  }
}

void CollectableObj::Start() { lifeCR_ = StartRoutine(Life()); }

Routine CollectableObj::Life() {
  if (MeshRenderer* r = renderer_.get()) mat = r->sharedMaterial();
  phase = Phase::Rising;
  // The test comes before the step, so the depth can end slightly past its target; Life sets the
  // child to exactly 0 afterwards. As a local of Life the closure outlives the routine it returns,
  // which still uses the captured pointer.
  auto rise = [this](float to) -> Routine {
    while (temp_Z > to) {
      co_await WaitForSeconds{kStepWait};
      temp_Z -= kStep;
      if (Transform* t = childActualObj.get()) t->localPosition = {0, 0, temp_Z};
    }
  };
  co_await rise(0.8f);
  if (type == CollectableType::Gem)
    EconomySounds::PlayGemSpawnSound();
  else
    EconomySounds::PlayCoinSpawnSound();
  co_await rise(0.2f);
  if (SphereCollider* c = tapTarget()) c->SetEnabled(true);
  co_await rise(0.0f);
  if (Transform* t = childActualObj.get()) t->localPosition = {0, 0, 0};
  phase = Phase::Resting;
  EconomySounds::PlayBubbleSound();
  co_await WaitForSeconds{8};
  lifeCR_ = {};  // this routine ends here: the sink must not stop it from inside
  if (!DontAutoKill) DrownObj();
}

void CollectableObj::LateUpdate() {
  if (Time::frameCount() % 3 != 0 || !mat) return;
  emission = floor + TriangleWave(Time::time() * speedCoefficient, ceiling - floor);
  finalColor = glowEmissionColor * LinearToGammaSpace(emission);
  mat->SetColor("_EmissionColor", finalColor);
}

void CollectableObj::DrownObj() {
  if (phase == Phase::Collected) return;
  // Sinking while still rising would fight the rise.
  StopRoutine(lifeCR_);
  // A second call replaces the first sink, as two would both add to temp_Z; the new one goes on
  // from the current depth.
  StopRoutine(AutoDrownCR);
  AutoDrownCR = StartRoutine(SinkAway());
}

Routine CollectableObj::SinkAway() {
  phase = Phase::Sinking;
  if (SphereCollider* c = tapTarget()) c->SetEnabled(false);
  auto sink = [this](float to) -> Routine {
    while (temp_Z < to) {
      co_await WaitForSeconds{kStepWait};
      temp_Z += kStep;
      SetDepth(temp_Z);
    }
  };
  co_await sink(0.5f);
  EconomySounds::PlayBubbleDrownSound();
  co_await sink(3.0f);
  KillObject(true);
}

void CollectableObj::KillObject(bool destroyNow) {
  if (SlimeEconomy* e = SlimeEconomy::Instance) e->Forget(instanceID, type);
  if (destroyNow) gx::Destroy(gameObject());
}

void CollectableObj::RewardCollectable() {
  if (phase == Phase::Collected) return;
  StopRoutine(AutoDrownCR);
  StopRoutine(lifeCR_);
  // Set before Collect starts, so a second tap cannot pay twice.
  phase = Phase::Collected;
  if (type == CollectableType::Gem)
    EconomySounds::PlayGemPickupSound();
  else
    EconomySounds::PlayCoinPickupSound();
  StartRoutine(Collect());
}

// The direction turns by a share of the angle while the length blends: (2, 0, 0) to (0, 4, 0) at
// 0.5 turns 45 degrees with length 3, giving about (2.12, 2.12, 0). A near-zero vector has no
// direction, so it gets a straight blend.
Vector3 CollectableObj::SlerpPositions(Vector3 from, Vector3 to, float t) {
  t = Mathf::Clamp01(t);
  const float la = from.magnitude(), lb = to.magnitude();
  if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(from, to, t);
  const Vector3 a = from / la, b = to / lb;
  // Rounding could push the dot product just past 1, where acos gives NaN.
  const float d = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(d);
  Vector3 dir;
  if (angle < 1e-4f) {
    dir = Vector3::Lerp(a, b, t).normalized();
  } else {
    const float s = std::sin(angle);
    dir = a * (std::sin((1 - t) * angle) / s) + b * (std::sin(t * angle) / s);
  }
  return dir * (la + (lb - la) * t);
}

Routine CollectableObj::Collect() {
  // Forgotten by the slime at once but kept alive: this routine still has to fly and pay.
  KillObject(false);
  co_await WaitForSeconds{0.2f};
  for (auto& o : CollectAnimationObjects)
    if (GameObject* g = o.get()) g->SetActive(true);
  co_await WaitForSeconds{0.3f};
  Transform* child = childActualObj.get();
  if (child) {
    float s = child->localScale.x;
    while (child->localScale.x > 0.2f) {
      s -= 0.01f;
      child->localScale = {s, s, child->localScale.z};
      co_await WaitForSeconds{0.001f};
    }
    child->localScale = targetScale;
    // Lifted to the counter's depth first: it then passes in front of the bowl's rim and the table
    // (the camera looks straight along z, so the coin stays where it is on screen).
    const Vector3 at = child->position();
    child->SetPosition({at.x, at.y, targetUIGemTransform.z});
    if (GameObject* trail = trailObj.get()) trail->SetActive(true);
    // Each frame covers 5 * deltaTime of the remaining way, about 8% at 60 frames a second, so it
    // closes in without landing and needs the 0.1 tolerance.
    while (Vector3::Distance(child->position(), targetUIGemTransform) > 0.1f) {
      child->SetPosition(SlerpPositions(child->position(), targetUIGemTransform, 5 * Time::deltaTime()));
      co_await WaitForEndOfFrame{};
    }
    if (auto* r = child->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
  }
  const bool gem = type == CollectableType::Gem;
  if (GameManager* gm = WalletAccess::Controller())
    WalletAccess::SetGain(gem ? gm->UserGemAnim : gm->UserCoinAnim, true);
  // Five units take 2 s; the wallet is looked up anew after each wait, as it may have gone
  // meanwhile.
  for (int k = 0; k < RewardValue; ++k) {
    co_await WaitForSeconds{0.4f};
    if (Wallet* w = WalletAccess::Get()) {
      if (gem)
        w->AddGems(1);
      else
        w->AddCoins(1);
    }
  }
  if (GameManager* gm = WalletAccess::Controller()) {
    WalletAccess::SetGain(gem ? gm->UserGemAnim : gm->UserCoinAnim, false);
    gm->SaveGame();
  }
  gx::Destroy(gameObject());
}

}  // namespace gx
