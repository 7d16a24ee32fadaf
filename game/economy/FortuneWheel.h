// The reward wheel of the gift panel: a disc of reward segments, each with its own sensor volume.
// A spin turns fast for a random 2.5 .. 3.7 s, then slows by a fixed step every frame; at rest the
// pointer's sensor is switched on for 0.4 s and pays the segment it touches. A second sensor ticks
// as segments pass it. A spin cut short by the panel closing (whichever way it closes) comes to rest
// at once where it would have stopped and pays that segment, once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Sensors.h"

namespace gx {

class Animator;
class AudioClip;
class AudioSource;
class Text;

// One segment: what it pays. Its object has a sensor volume, the tag "RewardItem" and a unique name.
class SpinReward : public ComponentOf<SpinReward> {
 public:
  int Coins = 0;
  int Gems = 0;
};

class FortuneWheel : public ComponentOf<FortuneWheel> {
 public:
  AudioSource* SourceAudio = nullptr;
  std::shared_ptr<AudioClip> SpinCompleteSound, DrumRollSound;
  Ref<Animator> SpinWheelBackingAnim;  // states "SpinWheelBackingWin" and "SpinWheelBackingFlash"
  float Speed = 0;                     // degrees per second
  bool isSpin = true;                  // the fast phase runs (no slowing yet)
  float maxSpeed = 600;
  Ref<GameObject> Pointer, SpinButton, ComeBackText, WinParticleEffect;
  Ref<Text> ComeBackMessage;
  std::vector<Ref<SpinReward>> RewardObjects;
  RoutineHandle MessageChangeCR;
  // Slowing per frame, not per second: a lower frame rate stops the wheel later.
  static constexpr float kSlowingPerFrame = 2;
  static constexpr float kPayoutWindow = 0.4f;

  // What the wheel did last, for the state file and the message.
  int lastCoins = 0, lastGems = 0, payouts = 0;
  bool stopped = false;  // came to rest since the last spin began
  // Told when the wheel comes to rest (the device vibrates there).
  std::function<void()> onStop;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void RemapRefs(CloneMap& map) override;

  void SpinWheel();
  void Reset();
  void RewardPlayer(int coin, int gem);
  // Called by the pointer's sensor for the entering segment object.
  void PayFor(const GameObject& segment);

  // The segment whose sensor lies nearest the pointer's, or none.
  SpinReward* SegmentUnderPointer() const;
  bool turning() const { return Speed > 0; }

  float angle() const;        // the disc's turn, degrees 0 .. 360
  std::string state() const;  // "rest", "spinning", "slowing" or "stopped"

  static constexpr const char* kComeBack = "Come back in 2 hours for another spin";
  // "You won ..." for a reward; empty for neither coins nor gems.
  static std::string WinText(int coin, int gem);

 private:
  Routine StopTimer();
  Routine PointerWindow();
  Routine MessageChange(int coin, int gem);
  void Stop();
  void FinishAtOnce();
  void Pay(int coin, int gem);
  void SetPointerSensor(bool on);
  void Turn(float degrees);
  RoutineHandle stopTimerCR_, pointerCR_;
  float turned_ = 0;
  double fastEndsAt_ = 0;  // game time when the running fast phase ends
  bool paidThisSpin_ = false;
  bool inSpin_ = false;  // from the spin button to the rest
};

class FortuneWheelPointer : public ComponentOf<FortuneWheelPointer>, public SensorListener {
 public:
  Ref<FortuneWheel> FW;
  void OnSensorEnter(Collider* self, Collider* other) override;
  void RemapRefs(CloneMap& map) override { map(FW); }
};

class FortuneWheelAudio : public ComponentOf<FortuneWheelAudio>, public SensorListener {
 public:
  AudioSource* Source = nullptr;
  std::shared_ptr<AudioClip> TickSound;
  int ticks = 0;
  void OnSensorEnter(Collider* self, Collider* other) override;
};

}  // namespace gx
