#include "game/economy/FortuneWheel.h"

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
  Speed = maxSpeed;
  stopped = false;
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
  co_await WaitForSeconds{Random::Range(2.5f, 3.7f)};
  isSpin = false;
  co_await WaitForSeconds{2.6f};
  if (SourceAudio && DrumRollSound) SourceAudio->PlayOneShot(DrumRollSound);
}

void FortuneWheel::Update() {
  const float step = Speed * Time::deltaTime();
  turned_ = std::fmod(turned_ + step, 360.0f);
  transform()->localRotation = Quaternion::Euler(0, 0, turned_);
  if (isSpin || Speed <= 0) return;
  Speed -= kSlowingPerFrame;
  if (Speed <= 0) Stop();
}

void FortuneWheel::Stop() {
  SetPointerSensor(true);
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

Routine FortuneWheel::PointerWindow() {
  co_await WaitForSeconds{kPayoutWindow};
  SetPointerSensor(false);
}

void FortuneWheel::PayFor(const GameObject& segment) {
  for (const Ref<SpinReward>& r : RewardObjects)
    if (SpinReward* s = r.get(); s && s->gameObject()->name == segment.name) {
      RewardPlayer(s->Coins, s->Gems);
      return;
    }
}

void FortuneWheel::RewardPlayer(int coin, int gem) {
  StopRoutine(MessageChangeCR);
  if (Wallet* w = WalletAccess::Get()) {
    w->AddCoins(coin);
    w->AddGems(gem);
  }
  WalletAccess::SaveGame();
  lastCoins = coin;
  lastGems = gem;
  ++payouts;
  MessageChangeCR = StartRoutine(MessageChange(coin, gem));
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
  const std::string winText = label ? label->text : won;
  co_await WaitForSeconds{3};
  if (Animator* a = SpinWheelBackingAnim.get()) a->Play("SpinWheelBackingFlash");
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
  if (!other || other->gameObject()->tag != "RewardItem") return;
  ++ticks;
  if (Source && TickSound) Source->PlayOneShot(TickSound);
}

}  // namespace gx
