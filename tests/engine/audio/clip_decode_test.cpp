// Clips decoded from WAV (every sample format the reader takes, and damaged files) and from
// Ogg Vorbis (made with sox at test time), and the "Audio/Name" asset loader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"

namespace gx {
namespace {

using test::MakeWav;
using test::Sine;
using test::WavDesc;

// Sends one tone through MakeWav and back through Decode for each sample format, then holds the
// largest error of a single sample against the case's tolerance. MakeWav stores an 8-bit sample as
// (s >> 8) + 128, so 1000 becomes 131 and its low eight bits are gone; float only risks a rounding
// step.
TEST(ClipDecode, WavSampleFormats) {
  std::vector<int16_t> tone = Sine(440, 0.25f, 22050);
  std::vector<int16_t> stereo;
  // The right channel is the negated left, so swapped or mixed channels would show up as errors.
  // At half amplitude the samples stay within about 16384, so negating them cannot overflow.
  for (int16_t s : tone) stereo.insert(stereo.end(), {s, static_cast<int16_t>(-s)});
  struct Case {
    const char* what;
    WavDesc desc;
    int tolerance;  // in 16-bit steps: what the format's precision loses
  } cases[] = {
      {"16-bit", {.bits = 16}, 0},
      {"8-bit", {.bits = 8}, 256},
      {"24-bit", {.bits = 24}, 0},
      {"32-bit", {.bits = 32}, 0},
      {"float", {.format = 3, .bits = 32}, 1},
      {"extensible 16-bit", {.format = 0xFFFE, .subFormat = 1, .bits = 16}, 0},
      {"extensible float", {.format = 0xFFFE, .subFormat = 3, .bits = 32}, 1},
      {"stereo 16-bit", {.channels = 2, .rate = 44100, .bits = 16}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& in = c.desc.channels == 2 ? stereo : tone;
    auto clip = AudioClip::Decode("Tone", MakeWav(c.desc, in));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Tone");
    EXPECT_EQ(clip->channels(), c.desc.channels);
    EXPECT_EQ(clip->frequency(), c.desc.rate);
    // Fatal on a mismatch, because the loop below indexes the clip by positions in the input.
    ASSERT_EQ(clip->data().size(), in.size());
    int worst = 0;
    for (size_t i = 0; i < in.size(); ++i) worst = std::max(worst, std::abs(clip->data()[i] - in[i]));
    EXPECT_LE(worst, c.tolerance);
  }
  // The default description is 16-bit mono at 22050 Hz. A quarter second is 5512.5 samples, cut to
  // 5512, so the length falls slightly short of 0.25.
  auto clip = AudioClip::Decode("Tone", MakeWav({}, tone));
  EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
  EXPECT_EQ(clip->samples(), static_cast<int>(tone.size()));
}

// Each case spoils one thing in an otherwise good file; Decode must return null and log exactly
// one warning that names the cause.
TEST(ClipDecode, DamagedWavFilesAreRefusedWithAReason) {
  std::vector<uint8_t> good = MakeWav({}, Sine(440, 0.05f, 22050));
  auto withByte = [&](size_t at, uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  // Offsets into MakeWav's layout: RIFF(12) LIST(8+4) "fmt "(8+16) "data"(8).
  constexpr size_t kFmt = 24, kFormat = kFmt + 8, kChannels = kFormat + 2, kBits = kFormat + 14;
  // Changing one byte is enough because the fields are little-endian: a 2 at kFormat (32) turns
  // format 1 into 2, and 0x7F at kFmt + 7 (31), the top byte of the chunk size, turns 16 into
  // 0x7F000010. The two shortened files end right after the RIFF header (12 bytes) and right after
  // the format chunk (48 bytes).
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"header only", {good.begin(), good.begin() + 12}, "no format chunk"},
      {"no RIFF", withByte(0, 'X'), "neither WAV nor Ogg Vorbis"},
      {"not WAVE", withByte(8, 'X'), "no RIFF/WAVE header"},
      {"no data chunk", {good.begin(), good.begin() + kFmt + 24}, "no data chunk"},
      {"ADPCM", withByte(kFormat, 2), "unsupported sample format 2"},
      {"zero channels", withByte(kChannels, 0), "inconsistent channel layout"},
      {"12-bit", withByte(kBits, 12), "12-bit samples"},
      {"format chunk past the end", withByte(kFmt + 7, 0x7F), "broken format chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_FALSE(AudioClip::Decode("Bad", c.bytes));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
  }

  // A file cut off inside its samples keeps what is there.
  LogCapture log;
  // The good file is 56 bytes of headers and 1102 two-byte samples. Dropping 100 bytes costs 50
  // samples and leaves 1052.
  auto cut = AudioClip::Decode("Cut", std::span(good).first(good.size() - 100));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples(), static_cast<int>((good.size() - 100 - 56) / 2));
  EXPECT_TRUE(log.ContainsSubstring("WAV data is cut short"));
}

TEST(ClipDecode, MoreThanTwoChannelsAreMixedToMono) {
  // Eight values in four channels are two frames, each averaged to one sample: (100 + 200 + 300 +
  // 400) / 4 = 250, and four times -4 stays -4.
  auto clip = AudioClip::Create("Quad", {100, 200, 300, 400, -4, -4, -4, -4}, 4, 48000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->data(), (std::vector<int16_t>{250, -4}));
  LogCapture log;
  EXPECT_FALSE(AudioClip::Create("Empty", {}, 1, 48000));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Gives each test a packaged data folder of its own, with an Audio subfolder that MakeOgg and
// Write fill. The process id in the folder name keeps test processes running side by side apart.
class ClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("gloopix-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Audio");
    DataFolders::SetPackaged(dir_.string());
    Assets::Clear();
    Audio::RegisterClipLoader();
  }
  void TearDown() override {
    Assets::Clear();
    std::filesystem::remove_all(dir_);
  }
  // An Ogg Vorbis file of a sine tone, made by sox; false when sox cannot make it.
  bool MakeOgg(const std::string& name, int hz, int rate, float seconds) {
    std::string path = (dir_ / "Audio" / name).string();
    std::string cmd = "sox -q -n -r " + std::to_string(rate) + " -c 1 '" + path + "' synth " + std::to_string(seconds) +
                      " sine " + std::to_string(hz) + " vol 0.5 2>/dev/null";
    // Checks the file as well as the exit status, so callers can skip their Ogg part where sox is
    // absent or lacks the format.
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(path);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test loads it.
    std::ofstream(dir_ / "Audio" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};

TEST_F(ClipFiles, OggVorbisDecodesToTheTone) {
  if (!MakeOgg("Hum.ogg", 440, 22050, 0.5f)) GTEST_SKIP() << "sox cannot write Ogg Vorbis here";
  auto bytes = Files::ReadAll((dir_ / "Audio" / "Hum.ogg").string());
  auto clip = AudioClip::Decode("Hum", *bytes);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  EXPECT_NEAR(test::MeasuredHz(clip->data(), 22050), 440, 5);
  // A sine of amplitude 0.5 has an RMS of 16383.5 / sqrt 2, about 11585; the wide margin allows
  // for lossy coding.
  EXPECT_NEAR(test::Rms(clip->data()), 0.5 * 32767 / std::sqrt(2.0), 1500);

  // Damaged files are refused, not crashed on: scrambled first pages, and comment headers whose
  // lengths would have the decoder allocate, or walk, far more than the file holds.
  std::string text(bytes->begin(), bytes->end());
  // The Vorbis comment header starts with byte 3 and "vorbis", seven bytes in all. A 32-bit vendor
  // length, the vendor string and a 32-bit comment count follow, which is how the offsets below
  // are found.
  size_t comments = text.find("\x03vorbis");
  ASSERT_NE(comments, std::string::npos);
  size_t vendorLength = comments + 7;
  // Reads the low two bytes of the length, enough for a vendor string under 65536 bytes.
  uint32_t vendor = (*bytes)[vendorLength] | ((*bytes)[vendorLength + 1] << 8);
  size_t commentCount = vendorLength + 4 + vendor;
  auto with32 = [&](size_t at, uint32_t v) {
    auto b = *bytes;
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
    return b;
  };
  auto scrambled = *bytes;
  // The first 30 bytes stay as they are, so the file still begins with the Ogg page marker and is
  // refused as Ogg Vorbis, not as an unknown format.
  for (size_t i = 30; i < std::min<size_t>(scrambled.size(), 400); ++i) scrambled[i] ^= 0x5A;
  // The last edit hits the word after the comment count, where the first comment's length belongs.
  for (const auto& broken : {scrambled, with32(vendorLength, 0xFFFFFFFF), with32(commentCount, 0x20000000),
                             with32(commentCount, 0x7FFFFFFF), with32(commentCount + 4, 0xFFFFFFF0)}) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::Decode("Hum", broken));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio clip 'Hum' is not a usable Ogg Vorbis file"));
  }
}

TEST_F(ClipFiles, TheLoaderFindsOggBeforeWavAndSaysWhatIsMissing) {
  Write("Tap.wav", MakeWav({.rate = 11025}, Sine(880, 0.1f, 11025)));
  auto tap = Assets::Load<AudioClip>("Audio/Tap");
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->name, "Tap");
  EXPECT_EQ(tap->frequency(), 11025);
  EXPECT_EQ(Assets::Load<AudioClip>("Audio/Tap"), tap);  // cached
  EXPECT_TRUE(Assets::Load<AudioClip>("Audio/Tap.wav"));

  // The two files differ in sample rate, so 22050 proves that the Ogg file was chosen. Without sox
  // only this part is left out.
  if (MakeOgg("Pop.ogg", 440, 22050, 0.1f)) {
    Write("Pop.wav", MakeWav({.rate = 11025}, Sine(440, 0.1f, 11025)));
    auto pop = Assets::Load<AudioClip>("Audio/Pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->frequency(), 22050);
  }

  LogCapture log;
  EXPECT_FALSE(Assets::Load<AudioClip>("Audio/Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio clip not found: Audio/Missing"));
  // Seven bytes that start with RIFF: enough to be taken for a WAV file, too few for its header.
  Write("Junk.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  EXPECT_FALSE(Assets::Load<AudioClip>("Audio/Junk"));
  EXPECT_TRUE(log.ContainsSubstring("Audio clip 'Junk' is not a usable WAV file"));
}

}  // namespace
}  // namespace gx
