// Audio sources and the mixer without a sound device: everything runs, silently, with the same
// playing / stopped timeline a device would give.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavFixture.h"

namespace gx {
namespace {

using SilentSource = test::AudioFixture;

// A mono clip whose duration is what the tests depend on: 0.5 s at 8000 Hz is 4000 samples.
std::shared_ptr<AudioClip> Tone(float seconds, const char* name = "Tone") {
  return AudioClip::Create(name, test::Sine(440, seconds, 8000), 1, 8000);
}

// A clip lasts its length divided by the pitch, and each case checks just before and just after
// that moment: 0.5 s at pitch 2 ends at 0.25 s, between 0.2 and 0.3. A negative stoppedAt marks
// the looping case, which is still playing after six clip lengths and ends only through Stop.
TEST_F(SilentSource, PlaysForTheClipsLengthAtItsPitch) {
  struct Case {
    float pitch;
    bool loop;
    float stillPlayingAt, stoppedAt;  // seconds after Play
  } cases[] = {
      {1, false, 0.45f, 0.55f},
      {2, false, 0.2f, 0.3f},
      {0.5f, false, 0.95f, 1.05f},
      {1, true, 3.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
    AudioSource* s = NewSource();
    s->clip = Tone(0.5f);
    s->pitch = c.pitch;
    s->loop = c.loop;
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    float t0 = Time::time();
    host.RunSeconds(c.stillPlayingAt);
    EXPECT_TRUE(s->isPlaying());
    if (c.stoppedAt > 0) {
      // Both times in a case count from Play, so the time already run is taken off: for the first
      // case about 0.55 - 0.45 = 0.1 s remains.
      host.RunSeconds(c.stoppedAt - (Time::time() - t0));
      EXPECT_FALSE(s->isPlaying());
    }
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(SilentSource, PlayRestartsAndOneShotsOverlap) {
  AudioSource* s = NewSource();
  s->clip = Tone(0.5f);
  s->Play();
  host.RunSeconds(0.4f);
  s->Play();  // from the start again
  // Now 0.8 s after the first Play, past the clip's 0.5 s, but only 0.4 s after the second. The
  // next 0.2 s carries it over the end.
  host.RunSeconds(0.4f);
  EXPECT_TRUE(s->isPlaying());
  host.RunSeconds(0.2f);
  EXPECT_FALSE(s->isPlaying());

  // One-shots play on top of each other and of the clip; the source plays while any of them does.
  s->PlayOneShot(Tone(0.5f, "A"));
  host.RunSeconds(0.3f);
  s->PlayOneShot(Tone(0.5f, "B"), 0.5f);
  s->Play();
  // Counting from the start of A, this is 0.6 s: A ended at 0.5, while B and the clip, both
  // started at 0.3, last until 0.8.
  host.RunSeconds(0.3f);
  EXPECT_TRUE(s->isPlaying());
  s->clip = nullptr;  // a clip swapped under a playing source keeps playing until the next Play
  host.RunSeconds(0.1f);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();  // ends the one-shots too
  EXPECT_FALSE(s->isPlaying());

  // More one-shots than voices: the oldest give way, nothing fails.
  for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i) {
    s->PlayOneShot(Tone(0.2f));
    host.Frame();
  }
  EXPECT_TRUE(s->isPlaying());
  // The newest one-shot started one frame ago and lasts 0.2 s, so by now all of them must have
  // ended.
  host.RunSeconds(0.25f);
  EXPECT_FALSE(s->isPlaying());

  LogCapture log;
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot was given no clip"));
  EXPECT_FALSE(s->isPlaying());
}

// Paused time must not count towards a sound's length. The first clip plays 0.3 s, waits through
// 1.5 s of pause, is still on at 0.45 s of its own time and over at 0.55 s. The late one needs
// just 0.1 s once the pause ends.
TEST_F(SilentSource, PauseHoldsEverySoundWhereItIs) {
  AudioSource* s = NewSource();
  s->clip = Tone(0.5f);
  s->Play();
  host.RunSeconds(0.3f);
  Audio::SetPaused(true);
  host.RunSeconds(1.0f);
  EXPECT_TRUE(s->isPlaying());
  AudioSource* late = NewSource("Late");  // started while paused: waits as well
  late->clip = Tone(0.1f);
  late->Play();
  host.RunSeconds(0.5f);
  EXPECT_TRUE(late->isPlaying());
  Audio::SetPaused(false);
  host.RunSeconds(0.15f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(late->isPlaying());
  host.RunSeconds(0.1f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SilentSource, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource* s = NewSource("Radio");
  s->clip = Tone(1);
  s->loop = true;
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  LogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio source on 'Radio' is disabled and cannot play"));
  // Enabling alone is not relied on to bring the sound back; Play is called again, so that
  // deactivating the game object has something to stop.
  s->SetEnabled(true);
  s->Play();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SilentSource, TemplateCopiesTakeTheSettingsNotThePlayback) {
  GameObject* go = NewGameObject("Speaker");
  AudioSource* s = go->AddComponent<AudioSource>();
  s->clip = Tone(1);
  s->volume = 0.25f;
  s->pitch = 1.5f;
  s->loop = true;
  s->outputAudioMixerGroup = std::make_shared<AudioMixer>("Effects", "SFXVolume");
  s->Play();
  // Copied while the original is playing, so the checks can tell settings from playback state:
  // clip and mixer compare equal as the same shared objects, yet the copy is silent and the
  // original plays on.
  AudioSource* copy = Instantiate(go)->GetComponent<AudioSource>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->clip, s->clip);
  EXPECT_EQ(copy->volume, 0.25f);
  EXPECT_EQ(copy->pitch, 1.5f);
  EXPECT_TRUE(copy->loop);
  EXPECT_EQ(copy->outputAudioMixerGroup, s->outputAudioMixerGroup);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_TRUE(s->isPlaying());
}

// A failed Init leaves the silent timeline working: the 0.2 s clip still starts, and is over by
// 0.25 s.
TEST_F(SilentSource, ADeviceThatCannotBeOpenedMeansSilence) {
  LogCapture log;
  EXPECT_FALSE(Audio::Init("No Such Device"));
  EXPECT_FALSE(Audio::available());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound device 'No Such Device': sounds play silently"));
  AudioSource* s = NewSource();
  s->clip = Tone(0.2f);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  host.RunSeconds(0.25f);
  EXPECT_FALSE(s->isPlaying());
}

// Gain is 10 to the power dB / 20, so -20 gives 0.1 and 20 gives 10. Values are held between -80
// and 20 when set: -200 is stored as -80, which counts as silence, and 40 as 20.
TEST(AudioMixer, VolumeInDecibels) {
  AudioMixer m("Master", "SFXVolume");
  struct Case {
    float set, stored, gain;
  } cases[] = {
      {0, 0, 1}, {-6.0206f, -6.0206f, 0.5f}, {-20, -20, 0.1f}, {-80, -80, 0}, {-200, -80, 0}, {40, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_TRUE(m.SetFloat("SFXVolume", c.set));
    // A value no case stores, so a GetFloat that left it untouched would be caught. Below, the 7
    // checks the opposite: an unknown parameter must not change the output.
    float db = 1234;
    EXPECT_TRUE(m.GetFloat("SFXVolume", db));
    EXPECT_FLOAT_EQ(db, c.stored);
    EXPECT_NEAR(m.gain(), c.gain, 1e-4f);
  }
  LogCapture log;
  EXPECT_FALSE(m.SetFloat("MusicVolume", -80));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio mixer 'Master' has no exposed parameter 'MusicVolume'"));
  float db = 7;
  EXPECT_FALSE(m.GetFloat("MusicVolume", db));
  EXPECT_EQ(db, 7);
}

}  // namespace
}  // namespace gx
