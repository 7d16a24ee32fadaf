// The game's mix rendered for a recording, without a sound device: each sound at its pitch, volume
// and mixer level, where on the timeline it plays; one-shots add up; a pause holds the sound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixTap.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavFixture.h"

namespace gx {
namespace {

constexpr int kRate = 48000, kPerFrame = kRate / 60;  // the headless host's 60 frames a second

class MixTapTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    tap = std::make_unique<MixTap>(kRate);  // from the fresh clock on
  }
  // Runs `frames` frames, rendering each one's sound as a recording does.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Frame();
      tap->Render(kPerFrame, mix);
    }
  }
  // One channel of the mix, from `from` to `to` seconds.
  std::vector<int16_t> Channel(int c, float from = 0, float to = 1e9f) const {
    std::vector<int16_t> out;
    for (size_t i = static_cast<size_t>(c); i < mix.size(); i += 2) {
      const float t = static_cast<float>(i / 2) / kRate;
      if (t >= from && t < to) out.push_back(static_cast<int16_t>(std::lround(mix[i] * 32767)));
    }
    return out;
  }
  // Seconds from the first to the last sample above a whisper.
  double Heard() const {
    long first = -1, last = -1;
    for (size_t i = 0; i < mix.size(); i += 2)
      if (std::abs(mix[i]) > 0.01f) {
        if (first < 0) first = static_cast<long>(i / 2);
        last = static_cast<long>(i / 2);
      }
    return first < 0 ? 0 : static_cast<double>(last - first) / kRate;
  }
  static std::shared_ptr<AudioClip> Tone(float hz, float seconds, int channels = 1) {
    std::vector<int16_t> mono = test::Sine(hz, seconds, 22050), data;
    for (int16_t s : mono) data.insert(data.end(), static_cast<size_t>(channels), s);
    return AudioClip::Create("Tone", data, channels, 22050);
  }

  std::unique_ptr<MixTap> tap;
  std::vector<float> mix;
};

TEST_F(MixTapTest, ASoundIsHeardAtItsPitchVolumeAndMixerLevelForItsLength) {
  auto mixer = std::make_shared<AudioMixer>("Effects", "SFXVolume");
  mixer->SetFloat("SFXVolume", -6.0206f);  // half
  AudioSource* s = NewSource();
  s->clip = Tone(440, 0.6f);
  s->pitch = 1.5f;
  s->volume = 0.8f;
  s->outputAudioMixerGroup = mixer;
  s->Play();
  Run(40);
  EXPECT_NEAR(Heard(), 0.6 / 1.5, 0.02);
  const auto left = Channel(0, 0.05f, 0.35f), right = Channel(1, 0.05f, 0.35f);
  EXPECT_EQ(left, right) << "a mono sound sits in the middle";
  EXPECT_NEAR(test::MeasuredHz(left, kRate), 660, 660 * 0.02);
  // A sine of amplitude a has an RMS of a / sqrt 2; a mono sound is at equal power on both sides.
  EXPECT_NEAR(test::Rms(left) / 32767, 0.5 * 0.8 * 0.5 * M_SQRT1_2 * M_SQRT1_2, 0.005);
}

TEST_F(MixTapTest, OneShotsAddUpAndAPauseHoldsTheSound) {
  AudioSource* s = NewSource();
  s->PlayOneShot(Tone(440, 0.3f, 2));
  Run(6);  // 0.1 s
  s->PlayOneShot(Tone(440, 0.3f, 2));
  Run(6);
  Audio::SetPaused(true);
  Run(12);  // 0.2 s of silence
  Audio::SetPaused(false);
  Run(30);
  // Two in-phase tones a frame's multiple apart: about the 0.1 s to 0.2 s stretch has both.
  const double one = test::Rms(Channel(0, 0.03f, 0.09f)), both = test::Rms(Channel(0, 0.13f, 0.19f));
  EXPECT_GT(both, one * 1.2);
  EXPECT_LT(test::Rms(Channel(1, 0.22f, 0.38f)), 50) << "paused";
  EXPECT_NEAR(Heard(), 0.4 + 0.2, 0.03) << "0.4 s of sound with the pause inside it";
}

}  // namespace
}  // namespace gx
