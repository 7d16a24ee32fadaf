// Squish clips through the real game natively: the record control makes an MP4 file in the
// gallery's album, which is opened again here with the same library: a video track of the window's
// shape whose first frame decodes to the game's picture, an audio track that carries the squish,
// both as long as the recording ran; a clip left running ends at 15 s; painting has a control of
// its own while the play screen's steps aside.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "tests/engine/core/CoreFixture.h"
#include "tests/game/scenes/StateJson.h"

namespace gx::test {
namespace {

// Runs the game as a separate process with a recording script, then checks the state files it
// wrote and the clips it left in the album. Inspect opens a clip, reads it packet by packet, and
// gathers each track's time span, the brightness spread of the first picture and the loudness of
// the sound. The test compares those figures with the length each clip should have. The game has
// to exit before anything is read, since the files come from its run.
struct Track {
  bool found = false;
  // Infinity lets the first packet's time win the minimum, whatever it is. It also means the span
  // is meaningless until a packet is found, hence the test in seconds().
  double first = std::numeric_limits<double>::infinity(), end = 0;  // seconds
  double seconds() const { return found ? end - first : 0; }
};
struct ClipFile {
  // While this is false the other fields hold only their defaults, so callers check it first.
  bool opened = false;
  int width = 0, height = 0;
  Track video, audio;
  double lumaSpread = 0;  // of the first decoded frame: a blank frame has none
  double audioRms = 0;
};

// Every packet's time, the first video frame and all of the sound decoded.
ClipFile Inspect(const std::string& path) {
  ClipFile out;
  AVFormatContext* file = nullptr;
  // A failed open frees the context itself, so there is nothing to close here. After a successful
  // open each way out has to close the file.
  if (avformat_open_input(&file, path.c_str(), nullptr, nullptr) < 0) return out;
  if (avformat_find_stream_info(file, nullptr) < 0) {
    avformat_close_input(&file);
    return out;
  }
  out.opened = true;
  const int vi = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const int ai = av_find_best_stream(file, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  // Slot 0 is video and slot 1 audio throughout. A missing stream has a negative index and leaves
  // its slot null, which the later steps test for.
  AVCodecContext* decoders[2] = {};
  for (int k = 0; k < 2; ++k) {
    const int i = k == 0 ? vi : ai;
    if (i < 0) continue;
    const AVCodecParameters* par = file->streams[i]->codecpar;
    decoders[k] = avcodec_alloc_context3(avcodec_find_decoder(par->codec_id));
    avcodec_parameters_to_context(decoders[k], par);
    avcodec_open2(decoders[k], nullptr, nullptr);
  }
  if (vi >= 0) {
    out.width = file->streams[vi]->codecpar->width;
    out.height = file->streams[vi]->codecpar->height;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  bool pictureSeen = false;
  double sumSquares = 0;
  long long samples = 0;
  // One packet may yield no frame or several, so this drains the decoder until it reports that it
  // needs more input or has ended. The frame is reused, as each receive call releases its previous
  // contents.
  auto take = [&](int k) {
    while (avcodec_receive_frame(decoders[k], frame) >= 0) {
      if (k == 0 && !pictureSeen) {
        pictureSeen = true;
        int lo = 255, hi = 0;
        for (int y = 0; y < frame->height; ++y)
          for (int x = 0; x < frame->width; ++x) {
            // Plane 0 holds the brightness. Rows are linesize apart, which can exceed the width
            // because of padding: with a width of 270 and a linesize of 288, row 2 starts at 576,
            // not 540.
            const int l = frame->data[0][y * frame->linesize[0] + x];
            lo = std::min(lo, l);
            hi = std::max(hi, l);
          }
        out.lumaSpread = hi - lo;
      }
      // In this planar format each channel has its own array of floats. Samples in another format
      // are not counted, which leaves audioRms at 0.
      if (k == 1 && frame->format == AV_SAMPLE_FMT_FLTP)
        for (int c = 0; c < frame->ch_layout.nb_channels; ++c)
          for (int s = 0; s < frame->nb_samples; ++s) {
            const float v = reinterpret_cast<const float*>(frame->data[c])[s];
            sumSquares += static_cast<double>(v) * v;
            ++samples;
          }
    }
  };
  while (av_read_frame(file, packet) >= 0) {
    const int k = packet->stream_index == vi ? 0 : packet->stream_index == ai ? 1 : -1;
    if (k >= 0) {
      Track& t = k == 0 ? out.video : out.audio;
      // Packet times count in units of the stream's time base: 46080 units of 1/15360 s are 3 s.
      const double base = av_q2d(file->streams[packet->stream_index]->time_base);
      t.found = true;
      t.first = std::min(t.first, static_cast<double>(packet->pts) * base);
      // The duration is added so that the last packet counts in full; at 30 frames a second a 3 s
      // clip would otherwise measure about 2.97 s. Minimum and maximum are used because packets
      // arrive in decoding order, which need not be display order.
      t.end = std::max(t.end, static_cast<double>(packet->pts + packet->duration) * base);
      if (decoders[k] && avcodec_send_packet(decoders[k], packet) >= 0) take(k);
    }
    // Each successful read hands over a new reference, so it is released on every pass, also for
    // packets of other streams.
    av_packet_unref(packet);
  }
  // A null packet tells the decoder that the input is over, and it then gives out the frames it
  // was still holding back. Without this the end of the sound could be missed.
  for (int k = 0; k < 2; ++k)
    if (decoders[k] && avcodec_send_packet(decoders[k], nullptr) >= 0) take(k);
  out.audioRms = samples ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0;
  av_frame_free(&frame);
  av_packet_free(&packet);
  for (AVCodecContext*& d : decoders) avcodec_free_context(&d);
  avformat_close_input(&file);
  return out;
}

class ClipScript : public CoreFixture {};

TEST_F(ClipScript, ClipsAreRecordedWithTheirSoundSavedAndShared) {
  // Working folder, pictures folder, data and log all point into the test's own directory, so the
  // clip numbers start from an empty album. The window size given here is what the clips are
  // measured against below.
  const std::string cmd =
      "cd " + dir_.string() + " && XDG_PICTURES_DIR=" + Path("Pictures") + " ASAN_OPTIONS=detect_leaks=0 " +
      std::string(GLOOPIX_GAME) + " --offscreen --scene Main --size 270x480 --script " + std::string(GLOOPIX_TESTS) +
      "/game/scenes/clip.script --data " + Path("data") + " --log " + Path("log.txt") + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << Path("log.txt");

  const JsonValue recording = ReadState(Path("recording.json"));
  EXPECT_TRUE(StateFlag(recording, {"clip", "available"}));
  EXPECT_TRUE(StateFlag(recording, {"clip", "controlShown"}));
  EXPECT_EQ(StateText(recording, {"clip", "state"}), "recording");
  EXPECT_FALSE(StateFlag(recording, {"clip", "paintControlShown"}));
  EXPECT_EQ(StateText(ReadState(Path("saving.json")), {"clip", "state"}), "saving");
  const JsonValue painting = ReadState(Path("painting.json"));
  EXPECT_EQ(StateText(painting, {"clip", "state"}), "recording");
  EXPECT_TRUE(StateFlag(painting, {"clip", "paintControlShown"}));
  EXPECT_FALSE(StateFlag(painting, {"clip", "controlShown"}));

  const std::string album = Path("Pictures/GloopixTime");
  // Pairs the state saved after each clip with its file and expected length. The 15 s entry is the
  // clip that nobody stops.
  struct Case {
    const char* state;
    const char* file;
    double seconds;
  } cases[] = {{"first.json", "GloopixClip1.mp4", 3.0},
               {"second.json", "GloopixClip2.mp4", 15.0},
               {"third.json", "GloopixClip3.mp4", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const JsonValue done = ReadState(Path(c.state));
    EXPECT_EQ(StateText(done, {"clip", "state"}), "idle");
    EXPECT_EQ(StateText(done, {"clip", "result"}), "saved");
    const std::string path = album + "/" + c.file;
    EXPECT_EQ(StateText(done, {"clip", "file"}), path);
    EXPECT_EQ(StateText(done, {"modes", "lastShare", "file"}), path) << "shared as pictures are";

    const ClipFile clip = Inspect(path);
    // Stops the test here, because a file that did not open would only produce a row of misleading
    // zeros below.
    ASSERT_TRUE(clip.opened) << path;
    ASSERT_TRUE(clip.video.found && clip.audio.found) << "a video and an audio track";
    EXPECT_EQ(clip.width, 270);
    EXPECT_EQ(clip.height, 480);
    EXPECT_GT(clip.lumaSpread, 40) << "the first frame shows the game";
    // Each track is held to the expected length on its own, 14.8 to 15.2 s for the long clip,
    // which also keeps picture and sound within 0.4 s of each other.
    EXPECT_NEAR(clip.video.seconds(), c.seconds, 0.2);
    EXPECT_NEAR(clip.audio.seconds(), c.seconds, 0.2);
  }
  // Pure silence would give 0, so a small threshold is enough to show that sound was recorded.
  EXPECT_GT(Inspect(album + "/GloopixClip1.mp4").audioRms, 0.003) << "the squish is heard";
  for (const auto& e : std::filesystem::directory_iterator(album))
    EXPECT_EQ(e.path().extension(), ".mp4") << "nothing half-written is left: " << e.path();
}

}  // namespace
}  // namespace gx::test
