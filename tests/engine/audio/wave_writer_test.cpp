// Sound really coming out: OpenAL Soft's wave-writer back end records what the device plays into
// a WAV file (in real time), which is then read back and measured. The back end is chosen for
// the whole test process before the device is first touched.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavFixture.h"

namespace gx {
namespace {

constexpr int kRate = 44100;

struct WaveWriter {
  std::filesystem::path dir, config, output;
  WaveWriter() {
    dir = std::filesystem::temp_directory_path() / ("gloopix-wave-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    config = dir / "alsoft.conf";
    output = dir / "out.wav";
    std::ofstream(config) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = " << kRate
                          << "\ndither = false\n[wave]\nfile = " << output.string() << "\n";
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  ~WaveWriter() { std::filesystem::remove_all(dir); }
};
const WaveWriter& Writer() {
  static WaveWriter w;
  return w;
}
[[maybe_unused]] const bool kWriterChosen = (Writer(), true);

class WaveWriterTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    ASSERT_TRUE(Audio::Init());
  }
  // Runs frames in real time until `done` holds (at most 3 s).
  void RunUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done() && std::chrono::steady_clock::now() < end) RunFor(0.01f);
  }
  void RunFor(float seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      host.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Closes the device and returns what it played, from the first to the last loud sample.
  std::vector<int16_t> Recording() {
    Audio::Shutdown();
    auto bytes = Files::ReadAll(Writer().output.string());
    if (!bytes) return {};
    auto clip = AudioClip::Decode("recording", *bytes);
    if (!clip || clip->channels() != 1 || clip->frequency() != kRate) return {};
    const auto& s = clip->data();
    size_t first = 0, last = 0;
    for (size_t i = 0; i < s.size(); ++i)
      if (std::abs(s[i]) > 1000) {
        if (!first) first = i;
        last = i;
      }
    return {s.begin() + static_cast<std::ptrdiff_t>(first), s.begin() + static_cast<std::ptrdiff_t>(last)};
  }
  static std::vector<int16_t> Part(const std::vector<int16_t>& s, float from, float to) {
    auto a = std::min(s.size(), static_cast<size_t>(from * kRate));
    auto b = std::min(s.size(), static_cast<size_t>(to * kRate));
    return {s.begin() + static_cast<std::ptrdiff_t>(a), s.begin() + static_cast<std::ptrdiff_t>(b)};
  }
  static std::shared_ptr<AudioClip> Tone(float hz, float seconds) {
    return AudioClip::Create("Tone", test::Sine(hz, seconds, kRate), 1, kRate);
  }
};

TEST_F(WaveWriterTest, AClipPlaysAtItsPitchForItsLength) {
  AudioSource* s = NewSource();
  s->clip = Tone(440, 0.4f);
  s->pitch = 1.5f;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  RunUntil([&] { return !s->isPlaying(); });
  EXPECT_FALSE(s->isPlaying());
  RunFor(0.05f);
  auto rec = Recording();
  ASSERT_FALSE(rec.empty()) << "nothing audible was written";
  EXPECT_NEAR(double(rec.size()) / double(kRate), 0.4 / 1.5, 0.02);
  EXPECT_NEAR(test::MeasuredHz(rec, kRate), 660, 660 * 0.02);
  EXPECT_GT(test::Rms(rec), 3000);
}

TEST_F(WaveWriterTest, VolumeChangesAndTheMixerAreHeard) {
  auto mixer = std::make_shared<AudioMixer>("Effects", "SFXVolume");
  AudioSource* s = NewSource();
  s->clip = Tone(440, 0.1f);
  s->loop = true;
  s->outputAudioMixerGroup = mixer;
  s->Play();
  RunFor(0.3f);
  s->volume = 0.25f;  // heard from the end of the frame
  RunFor(0.3f);
  mixer->SetFloat("SFXVolume", -80);  // heard at once
  RunFor(0.2f);
  EXPECT_TRUE(s->isPlaying());
  auto rec = Recording();
  ASSERT_GT(rec.size(), size_t(0.5 * kRate));
  double loud = test::Rms(Part(rec, 0.05f, 0.25f)), quiet = test::Rms(Part(rec, 0.35f, 0.55f));
  EXPECT_NEAR(quiet / loud, 0.25, 0.03);
  EXPECT_NEAR(double(rec.size()) / double(kRate), 0.6, 0.08) << "the -80 dB mixer silences the rest";
}

TEST_F(WaveWriterTest, OneShotsOverlap) {
  AudioSource* s = NewSource();
  s->PlayOneShot(Tone(440, 0.4f));
  RunFor(0.2f);
  s->PlayOneShot(Tone(660, 0.4f));
  RunUntil([&] { return !s->isPlaying(); });
  auto rec = Recording();
  ASSERT_GT(rec.size(), size_t(0.5 * kRate));
  EXPECT_NEAR(double(rec.size()) / double(kRate), 0.6, 0.08);
  // Two tones at once carry about twice the power of one.
  double one = test::Rms(Part(rec, 0.05f, 0.15f)), both = test::Rms(Part(rec, 0.25f, 0.35f));
  EXPECT_NEAR(both / one, std::sqrt(2.0), 0.2);
}

TEST_F(WaveWriterTest, PausingHoldsTheSoundAndResumingCarriesOn) {
  AudioSource* s = NewSource();
  s->clip = Tone(440, 0.3f);
  s->Play();
  RunFor(0.15f);
  Audio::SetPaused(true);
  RunFor(0.3f);
  EXPECT_TRUE(s->isPlaying());
  Audio::SetPaused(false);
  RunUntil([&] { return !s->isPlaying(); });
  auto rec = Recording();
  ASSERT_FALSE(rec.empty());
  // 0.3 s of tone with a 0.3 s gap in it.
  EXPECT_NEAR(double(rec.size()) / double(kRate), 0.6, 0.08);
  EXPECT_LT(test::Rms(Part(rec, 0.22f, 0.38f)), 300);
}

}  // namespace
}  // namespace gx
