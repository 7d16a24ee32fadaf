#include "game/economy/FortuneWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeDifference.h"
#include "game/economy/WalletAccess.h"
#include "game/wallet/Wallet.h"

namespace gx {

void FortuneWheel::Awake() {
  if (GameObject* t = ComeBackText.get(); t && !ComeBackMessage) ComeBackMessage = t->GetComponent<Text>();
}

void FortuneWheel::RemapRefs(CloneMap& map) {
  map(SpinWheelBackingAnim);
  map(Pointer);
  map(SpinButton);
  map(ComeBackText);
  map(WinParticleEffect);
  map(ComeBackMessage);
  for (auto& r : RewardObjects) map(r);
  map(SourceAudio);
}

float FortuneWheel::angle() const {
  // fmod keeps the sign of its input, so a turn of -30 is reported as 330.
  const float a = std::fmod(turned_, 360.0f);
  return a < 0 ? a + 360 : a;
}

std::string FortuneWheel::state() const {
  if (Speed <= 0) return stopped ? "stopped" : "rest";
  return isSpin ? "spinning" : "slowing";
}

void FortuneWheel::SetPointerSensor(bool on) {
  if (GameObject* p = Pointer.get())
    if (auto* c = p->GetComponent<Collider>()) c->SetEnabled(on);
}

void FortuneWheel::SpinWheel() {
  if (inSpin_) return;  // one spin at a time
  inSpin_ = true;
  Speed = maxSpeed;
  stopped = false;
  paidThisSpin_ = false;
  if (GameObject* b = SpinButton.get()) b->SetActive(false);
  StopRoutine(stopTimerCR_);
  stopTimerCR_ = StartRoutine(StopTimer());
}

void FortuneWheel::Reset() {
  isSpin = true;
  SetPointerSensor(false);
  Speed = maxSpeed;
}

Routine FortuneWheel::StopTimer() {
  const float fast = Random::Range(2.5f, 3.7f);
  fastEndsAt_ = Time::time() + fast;
  co_await WaitForSeconds{fast};
  isSpin = false;
  co_await WaitForSeconds{2.6f};
  if (SourceAudio && DrumRollSound) SourceAudio->PlayOneShot(DrumRollSound);
}

void FortuneWheel::Turn(float degrees) {
  turned_ = std::fmod(turned_ + degrees, 360.0f);
  transform()->localRotation = Quaternion::Euler(0, 0, turned_);
}

void FortuneWheel::Update() {
  Turn(Speed * Time::deltaTime());
  // However the panel came to show it, there is no spin button while the wheel turns.
  if (GameObject* b = SpinButton.get(); b && turning() && b->activeSelf()) b->SetActive(false);
  if (isSpin || Speed <= 0) return;
  Speed -= kSlowingPerFrame;
  if (Speed <= 0) Stop();
}

void FortuneWheel::Stop() {
  SetPointerSensor(true);
  inSpin_ = false;
  Speed = 0;
  stopped = true;
  if (GameObject* t = ComeBackText.get()) t->SetActive(true);
  if (Animator* a = SpinWheelBackingAnim.get()) a->Play("SpinWheelBackingWin");
  if (SourceAudio && SpinCompleteSound) SourceAudio->PlayOneShot(SpinCompleteSound);
  if (GameObject* w = WinParticleEffect.get()) w->SetActive(true);
  if (onStop) onStop();
  // Saved with the payout, in the same write: a stop before it leaves the spin unused.
  TimeDifference::StoreCurrentTime("WheelTimeDifference");
  StopRoutine(pointerCR_);
  pointerCR_ = StartRoutine(PointerWindow());
}

void FortuneWheel::OnDisable() {
  // The panel went away: its routines are gone with it, so a turning wheel would turn for ever and
  // a payout window would stay open. The spin ends here instead, paid once. (Without the wallet the
  // scene is going away: the spin is left untaken rather than stored unpaid.)
  if (!WalletAccess::Get()) {
    SetPointerSensor(false);
    return;
  }
  if (turning()) {
    FinishAtOnce();
  } else if (stopped && !paidThisSpin_) {
    if (SpinReward* s = SegmentUnderPointer()) Pay(s->Coins, s->Gems);
  }
  SetPointerSensor(false);
}

void FortuneWheel::FinishAtOnce() {
  // The rest of the spin as the frames would have run it: the fast phase to its end, then the
  // slowing by a fixed step a frame, at this frame's length.
  const float dt = Time::deltaTime() > 0 ? Time::deltaTime() : 1.0f / 60;
  double degrees = 0;
  float speed = Speed;
  // This frame has turned already; the fast phase ends on the first frame at its end time.
  if (isSpin) degrees += speed * dt * std::max(0.0, std::ceil((fastEndsAt_ - Time::time()) / dt - 1e-4));
  for (; speed > 0; speed -= kSlowingPerFrame) degrees += speed * dt;
  Turn(static_cast<float>(std::fmod(degrees, 360.0)));
  isSpin = false;
  inSpin_ = false;
  Speed = 0;
  stopped = true;
  if (GameObject* t = ComeBackText.get()) t->SetActive(true);
  // Stored with the payout's save: a kill cannot keep the spin used and unpaid.
  TimeDifference::StoreCurrentTime("WheelTimeDifference");
  if (SpinReward* s = SegmentUnderPointer()) Pay(s->Coins, s->Gems);
}

SpinReward* FortuneWheel::SegmentUnderPointer() const {
  const GameObject* p = Pointer.get();
  if (!p) return nullptr;
  SpinReward* nearest = nullptr;
  float best = 1e30f;
  for (const Ref<SpinReward>& r : RewardObjects)
    if (SpinReward* s = r.get()) {
      const float d = Vector3::Distance(s->transform()->position(), p->transform()->position());
      if (d < best) best = d, nearest = s;
    }
  return nearest;
}

Routine FortuneWheel::PointerWindow() {
  co_await WaitForSeconds{kPayoutWindow};
  SetPointerSensor(false);
}

void FortuneWheel::PayFor(const GameObject& segment) {
  // Segments are matched by object name and the first match pays, so two with one name would both
  // pay the first one's reward.
  for (const Ref<SpinReward>& r : RewardObjects)
    if (SpinReward* s = r.get(); s && s->gameObject()->name == segment.name) {
      RewardPlayer(s->Coins, s->Gems);
      return;
    }
}

void FortuneWheel::RewardPlayer(int coin, int gem) {
  StopRoutine(MessageChangeCR);
  Pay(coin, gem);
  MessageChangeCR = StartRoutine(MessageChange(coin, gem));
}

void FortuneWheel::Pay(int coin, int gem) {
  if (Wallet* w = WalletAccess::Get()) {
    w->AddCoins(coin);
    w->AddGems(gem);
  }
  WalletAccess::SaveGame();
  lastCoins = coin;
  lastGems = gem;
  ++payouts;
  paidThisSpin_ = true;
  // Shown when the panel opens again (the message routine cannot run while it is closed).
  if (Text* t = ComeBackMessage.get(); t && !WinText(coin, gem).empty()) t->text = WinText(coin, gem);
}

std::string FortuneWheel::WinText(int coin, int gem) {
  if (coin > 0 && gem > 0) return "You won " + std::to_string(coin) + " Coins and " + std::to_string(gem) + " Gems!";
  if (gem > 0) return "You won " + std::to_string(gem) + " Gems!";
  if (coin > 0) return "You won " + std::to_string(coin) + " Coins!";
  return {};
}

Routine FortuneWheel::MessageChange(int coin, int gem) {
  Text* label = ComeBackMessage.get();
  auto show = [this](const std::string& s) {
    if (Text* t = ComeBackMessage.get()) t->text = s;
  };
  const std::string won = WinText(coin, gem);
  if (!won.empty()) show(won);
  // Read back from the label, so a segment that pays nothing alternates with the text already
  // there.
  const std::string winText = label ? label->text : won;
  co_await WaitForSeconds{3};
  if (Animator* a = SpinWheelBackingAnim.get()) a->Play("SpinWheelBackingFlash");
  // Eleven rounds of 6 s, about 66 s in all, ending on the win text.
  for (int counter = 0; counter <= 10; ++counter) {
    show(kComeBack);
    co_await WaitForSeconds{3};
    show(winText);
    co_await WaitForSeconds{3};
  }
}

void FortuneWheelPointer::OnSensorEnter(Collider*, Collider* other) {
  if (FortuneWheel* w = FW.get(); w && other) w->PayFor(*other->gameObject());
}

void FortuneWheelAudio::OnSensorEnter(Collider*, Collider* other) {
  // Other colliders can touch this sensor too; only tagged segments tick.
  if (!other || other->gameObject()->tag != "RewardItem") return;
  ++ticks;
  if (Source && TickSound) Source->PlayOneShot(TickSound);
}

}  // namespace gx
