/*
 * Turns encoded slime files into links and reads them back, checking the base64url text, the link
 * around it and the name that travels with it. Good links must return the same bytes, name and
 * record. Damaged or foreign ones must return a message and no file, while non-finite numbers
 * inside an intact record are replaced and the slime is accepted.
 */
#include "game/slimes/SlimeLink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/slimes/SlimeFile.h"
#include "tests/game/slimes/SampleSlimes.h"

namespace gx {
namespace {

std::vector<uint8_t> SampleFile() { return EncodeSlimeFile(test::SampleSlime(), {1, 4, 0}); }

TEST(SlimeLink, Base64UrlRoundTripsEveryLengthAndRefusesOtherLetters) {
  std::vector<uint8_t> bytes;
  for (int n = 0; n < 40; ++n) {
    const std::string text = SlimeLink::Base64UrlEncode(bytes);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(SlimeLink::Base64UrlDecode(text), bytes) << n;
    // Added after the checks, so the first round covers empty input and the last covers 39 bytes.
    // The cast wraps the values at 256: 250 for n = 0, then 287 - 256 = 31 for n = 1.
    bytes.push_back(static_cast<uint8_t>(n * 37 + 250));
  }
  EXPECT_EQ(SlimeLink::Base64UrlDecode("AQID"), (std::vector<uint8_t>{1, 2, 3}));
  // Padding is accepted when reading although the encoder leaves it out.
  EXPECT_EQ(SlimeLink::Base64UrlDecode("AQI="), (std::vector<uint8_t>{1, 2}));
  // A lone "A" carries six bits, too few for one byte; the other texts hold a character outside
  // the alphabet.
  for (const char* bad : {"AQ+D", "AQ/D", "A", "AQ ID", "AQ\nID", "AQ%3D"})
    EXPECT_FALSE(SlimeLink::Base64UrlDecode(bad)) << bad;
}

TEST(SlimeLink, AMadeLinkReadsBackTheSameSlimeAndName) {
  const std::vector<uint8_t> file = SampleFile();
  const std::string link = SlimeLink::Make("https://play.example/gloopix/?x=1#old", file, "Mint & Stars");
  // The page's query stays, while its old fragment gives way to the slime.
  EXPECT_EQ(link.rfind("https://play.example/gloopix/?x=1#slime=", 0), 0u) << link;
  EXPECT_TRUE(SlimeLink::LooksLikeLink(link));
  EXPECT_FALSE(SlimeLink::LooksLikeLink("/home/me/slime.slimedat"));

  // Reading must work from the whole link, from the fragment with its "#", and from the fragment
  // without it.
  for (std::string_view text : {std::string_view(link), std::string_view(link).substr(link.find('#')),
                                std::string_view(link).substr(link.find('#') + 1)}) {
    const SlimeLink::Received got = SlimeLink::Read(text);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.file, file);
    EXPECT_EQ(got.name, "Mint & Stars");
    EXPECT_EQ(got.record, test::SampleSlime());
  }
  EXPECT_EQ(SlimeLink::Read(SlimeLink::Make("", file, "")).name, SlimeLink::kDefaultName);
}

TEST(SlimeLink, HostileLinksAreRefusedWithAMessage) {
  Log::SetConsoleLevel(LogLevel::Error);
  const std::vector<uint8_t> file = SampleFile();
  std::vector<uint8_t> damaged = file;
  damaged.resize(damaged.size() / 2);
  std::vector<uint8_t> futureVersion = file;
  // Byte 3 is the first version number, so this header says 9.4.0 in front of an intact record.
  futureVersion[3] = 9;
  const std::vector<uint8_t> notASlime = {'h', 'e', 'l', 'l', 'o', '!', '!', '!'};
  const std::string data = SlimeLink::Base64UrlEncode(file);
  // The overlong link uses valid letters, so its length alone decides the message. The names fail
  // after percent decoding: "..%2F" becomes a path, "%00" a zero byte, and "%zz" and "%4" are not
  // complete escapes.
  struct Case {
    std::string link;
    std::string message;
  } cases[] = {
      {"https://play.example/", "That is not a slime link."},
      {"#name=Goo", "That is not a slime link."},
      {"#slime=" + std::string(SlimeLink::kMaxLinkBytes, 'A'), "That slime link is too long to hold a slime."},
      {"#slime=" + data.substr(0, 10) + "*" + data.substr(11),
       "That slime link is damaged: some of its letters are wrong."},
      {"#slime=", "That link does not hold a slime."},
      {"#slime=" + SlimeLink::Base64UrlEncode(notASlime), "That link does not hold a slime."},
      {"#slime=" + SlimeLink::Base64UrlEncode(damaged), "That slime is damaged and cannot be opened."},
      {"#slime=" + SlimeLink::Base64UrlEncode(futureVersion), "That slime is damaged and cannot be opened."},
      {"#slime=" + data + "&name=..%2F..%2Fsettings.txt", "That slime's name cannot be used."},
      {"#slime=" + data + "&name=a%00b", "That slime's name cannot be used."},
      {"#slime=" + data + "&name=%zz", "That slime's name cannot be used."},
      {"#slime=" + data + "&name=%4", "That slime's name cannot be used."},
  };
  for (const Case& c : cases) {
    const SlimeLink::Received got = SlimeLink::Read(c.link);
    // One link is longer than kMaxLinkBytes, so a failure prints its first 80 characters.
    EXPECT_EQ(got.error, c.message) << c.link.substr(0, 80);
    EXPECT_TRUE(got.file.empty());
  }
}

TEST(SlimeLink, ValuesOutOfRangeAreMendedNotRefused) {
  Log::SetConsoleLevel(LogLevel::Error);
  SlimeProperties s = test::SampleSlime();
  s.VelocityDecay = std::numeric_limits<float>::quiet_NaN();
  s.Stickiness = std::numeric_limits<float>::infinity();
  const SlimeLink::Received got = SlimeLink::Read(SlimeLink::Make("", EncodeSlimeFile(s, {1, 4, 0}), "Odd"));
  ASSERT_TRUE(got.ok()) << got.error;
  EXPECT_TRUE(std::isfinite(got.record.VelocityDecay));
  EXPECT_TRUE(std::isfinite(got.record.Stickiness));
}

}  // namespace
}  // namespace gx
