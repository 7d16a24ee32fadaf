// The sound, music and vibration switches: what a first run, a stored choice and a restart give,
// the effects mixer muting every source routed through it, and vibrations going to the device
// only while switched on.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/SoundManager.h"
#include "tests/engine/core/PackagedAssets.h"
#include "tests/game/shell/ShellFixture.h"

namespace gx::test {
namespace {

// Builds a sound manager with its three toggles, flips them as a player would, and checks the
// audio sources, the effects mixer, the stored settings and the recorded vibrations. Start has to
// come first in each test. Saving and reloading the settings before a second Start imitates a new
// run of the game.
class SoundSwitches : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The folder and the clip loader are set before a scene exists, so that the manager can find
    // its clips when Start creates it.
    DataFolders::SetPackaged(PackagedAssetsDir());
    Audio::RegisterClipLoader();
  }
  // The main scene's part that matters here: a sound manager with its toggles. Loading it again is a
  // restart of the scene (the settings store lives on, as its file does).
  void Start() {
    LoadScene([this](Scene& s) {
      GameObject* manager = s.CreateGameObject("SoundManager");
      sound = AddSoundManager(*manager);
      effects = s.CreateGameObject("SoundToggle")->AddComponent<Toggle>();
      vibration = s.CreateGameObject("VibrationToggle")->AddComponent<Toggle>();
      music = s.CreateGameObject("MusicToggle")->AddComponent<Toggle>();
      // Comes after all three toggles are created, since it needs their pointers.
      WireSoundToggles(*sound, effects, vibration, music);
    });
    host.Frame();
  }
  float MixerDb() const {
    // Starts at 1, which is neither of the expected levels, 0 and -80, so a read that wrote
    // nothing would not pass unnoticed.
    float db = 1;
    EXPECT_TRUE(SoundManager::EffectsMixer()->GetFloat("SFXVolume", db));
    return db;
  }
  SoundManager* sound = nullptr;
  Toggle *effects = nullptr, *vibration = nullptr, *music = nullptr;
};

TEST_F(SoundSwitches, FirstRunHasEffectsOnVibrationAndMusicOff) {
  Start();
  EXPECT_EQ(SoundManager::instance, sound);
  EXPECT_TRUE(effects->isOn());
  EXPECT_FLOAT_EQ(sound->this_->volume, 1);
  EXPECT_FLOAT_EQ(MixerDb(), 0);
  EXPECT_FALSE(vibration->isOn());
  EXPECT_FALSE(sound->VibrationsEnabled);
  EXPECT_FALSE(music->isOn());
  EXPECT_FLOAT_EQ(sound->music_src->volume, 0);
}

TEST_F(SoundSwitches, EveryEffectAndTheMusicHaveTheirPackagedClip) {
  Start();
  const std::shared_ptr<AudioClip>* clips[] = {&sound->Tap,
                                               &sound->Back,
                                               &sound->Purchase,
                                               &sound->ScreenshotSound,
                                               &sound->CameraClickSound,
                                               &sound->SwooshSound,
                                               &sound->Bubble,
                                               &sound->BubbleDrown,
                                               &sound->Notification,
                                               &sound->DoubleOfferStart,
                                               &sound->BoostOfferStart,
                                               &sound->SlimeReady,
                                               &sound->music_src->clip};
  for (auto* clip : clips) {
    // An ASSERT, because the next line dereferences the clip. The list includes the music source's
    // clip, which is checked for looping and length afterwards.
    ASSERT_TRUE(*clip) << "clip " << (clip - clips[0]);
    EXPECT_GT((*clip)->length(), 0.03f) << (*clip)->name;
  }
  EXPECT_TRUE(sound->music_src->loop);
  EXPECT_GT(sound->music_src->clip->length(), 20.0f) << "a loop long enough not to nag";
}

TEST_F(SoundSwitches, StoredChoicesComeBackButMusicStartsOffAgain) {
  Start();
  effects->SetIsOn(false);
  vibration->SetIsOn(true);
  music->SetIsOn(true);
  EXPECT_FLOAT_EQ(sound->music_src->volume, SoundManager::kMusicVolume);
  EXPECT_EQ(Settings::GetInt("Music"), 1);
  ASSERT_TRUE(Settings::Save());
  // Reads the settings back from what was saved, so the second Start sees stored choices rather
  // than values left in memory.
  Settings::Load();
  Start();
  EXPECT_FALSE(effects->isOn());
  EXPECT_FLOAT_EQ(MixerDb(), -80);
  EXPECT_TRUE(vibration->isOn());
  EXPECT_TRUE(sound->VibrationsEnabled);
  // Sounds and vibration follow their stored values, but music ignores its stored 1 at start-up
  // and leaves that value untouched.
  EXPECT_FALSE(music->isOn()) << "every run starts without music";
  EXPECT_FLOAT_EQ(sound->music_src->volume, 0);
  EXPECT_EQ(Settings::GetInt("Music"), 1) << "the stored choice itself stays";
}

TEST_F(SoundSwitches, EffectsOffMutesEverySourceRoutedThroughTheMixer) {
  Start();
  // The manager holds no reference to this source, so the shared mixer is the one way the switch
  // can silence it. The manager's own source has its volume set to 0 as well.
  auto* slimeSource = NewGameObject("SlimeSound")->AddComponent<AudioSource>();
  slimeSource->outputAudioMixerGroup = SoundManager::EffectsMixer();
  effects->SetIsOn(false);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Settings::GetInt("Sounds", -1), 0);
  EXPECT_FLOAT_EQ(sound->this_->volume, 0);
  EXPECT_FLOAT_EQ(MixerDb(), -80);
  // At -80 dB the gain is exactly 0, not merely very small; at 0 dB it is 1.
  EXPECT_FLOAT_EQ(slimeSource->outputAudioMixerGroup->gain(), 0);
  effects->SetIsOn(true);
  EXPECT_FLOAT_EQ(MixerDb(), 0);
  EXPECT_FLOAT_EQ(slimeSource->outputAudioMixerGroup->gain(), 1);
}

TEST_F(SoundSwitches, SwitchingOnPlaysTheTapAndTheSampleVibration) {
  Start();
  // A short clip made in memory: 2205 samples at 22050 per second on one channel last 0.1 s, so it
  // is still playing when checked right after the switch.
  sound->Tap = AudioClip::Create("Tap", std::vector<int16_t>(2205, 1000), 1, 22050);
  effects->SetIsOn(false);
  // Switching off must not play the tap; only then does the later check show that switching on
  // started it.
  EXPECT_FALSE(sound->this_->isPlaying());
  effects->SetIsOn(true);
  EXPECT_TRUE(sound->this_->isPlaying());

  sound->Vibrate(25);
  EXPECT_TRUE(buzzes.empty()) << "vibration is off on a first run";
  // Switching on sends a sample vibration by itself, which becomes the first recorded entry: 250
  // ms at amplitude 50.
  vibration->SetIsOn(true);
  sound->Vibrate(700);
  vibration->SetIsOn(false);
  sound->Vibrate(25);
  // Of the three Vibrate calls, the two of 25 ms fall while the switch is off and are dropped. The
  // sample and the 700 ms call remain, in that order.
  ASSERT_EQ(buzzes.size(), 2u);
  EXPECT_EQ(buzzes[0].ms, 250);
  EXPECT_EQ(buzzes[0].amplitude, 50);
  EXPECT_EQ(buzzes[1].ms, 700);
  EXPECT_EQ(Settings::GetInt("Vibrations", -1), 0);
}

}  // namespace
}  // namespace gx::test
