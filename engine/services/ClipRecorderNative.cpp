// The native clip: every drawn frame at most 30 times a second, the window is read back once the
// scene is drawn (so the interface stays out of the clip) without waiting for the GPU, and the
// game's mix follows at the clip's clock; a worker thread encodes both into an MP4 file in the
// gallery's album, which is then shared as pictures are (the desktop's opener).
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/MixTap.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/FrameReadback.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Redraw.h"
#include "engine/services/ClipEncoder.h"
#include "engine/services/ClipRecorder.h"
#include "engine/services/Gallery.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"

namespace gx::ClipRecorder {
namespace {

constexpr int kFps = 30, kRate = 48000;
constexpr int kLongSide = 960;  // a phone-sized clip from any window

struct Recording {
  ClipDesc desc;
  std::string path;
  std::unique_ptr<FrameReadback> frames;
  std::unique_ptr<MixTap> sound;
  std::unique_ptr<ClipEncoder> encoder;
  float startedAt = 0, endsAt = -1;  // endsAt: the clip's length once stopped
  int64_t nextFrame = 0, samples = 0;
};
std::unique_ptr<Recording> rec;
// Encoders whose file is being finished; each is let go on the main thread once it is done.
std::vector<std::unique_ptr<ClipEncoder>>& Finishing() {
  static std::vector<std::unique_ptr<ClipEncoder>> f;
  return f;
}

float Elapsed() { return std::max(0.0f, Time::realtimeSinceStartup() - rec->startedAt); }

// The clip's sound up to `seconds`.
void FollowSound(float seconds) {
  const int64_t due = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * kRate));
  if (due <= rec->samples) return;
  std::vector<float> pcm;
  rec->sound->Render(static_cast<int>(due - rec->samples), pcm);
  rec->samples = due;
  rec->encoder->Audio(std::move(pcm));
}

void TakeFrames() {
  std::vector<uint8_t> rgba;
  int64_t frame = 0;
  while (rec->frames->Take(rgba, frame)) rec->encoder->Video(std::move(rgba), frame);
}

void Hand(ClipEncoder* encoder, const ClipDesc& desc, const std::string& path, bool ok, const std::string& why) {
  Services::Post([encoder, desc, path, ok, why] {
    auto& f = Finishing();
    const int dropped = encoder->droppedFrames();
    f.erase(std::remove_if(f.begin(), f.end(), [encoder](const auto& e) { return e.get() == encoder; }), f.end());
    if (dropped) Log::Info("clip: " + std::to_string(dropped) + " frames left out (the machine was busy)");
    if (!ok) {
      Log::Warning("clip: " + path + " could not be written (" + why + ")");
      Finished(ClipResult::Failed);
      return;
    }
    ShareRequest share;
    share.filePath = path;
    share.title = desc.title;
    share.text = desc.text;
    ShareSheet::Share(share);
    Finished(ClipResult::Saved, path);
  });
}

void End() {
  const int64_t endFrame = std::llround(static_cast<double>(rec->endsAt) * kFps);
  ClipEncoder* encoder = rec->encoder.get();
  Finishing().push_back(std::move(rec->encoder));
  encoder->Finish(endFrame, [encoder, desc = rec->desc, path = rec->path](bool ok, const std::string& why) {
    Hand(encoder, desc, path, ok, why);
  });
  rec.reset();
}

}  // namespace

bool PlatformAvailable() { return Graphics::hasDevice() && ClipEncoder::Available(); }

bool PlatformStart(const ClipDesc& desc) {
  if (rec || !PlatformAvailable()) return false;
  const std::string dir = Gallery::AlbumFolder(desc.album);
  if (dir.empty() || desc.name.find('/') != std::string::npos) return false;
  // The window's shape, its longer side at most kLongSide, even sides for the encoder.
  const int w = std::max(2, Display::nativeWidth()), h = std::max(2, Display::nativeHeight());
  const float scale = std::min(1.0f, static_cast<float>(kLongSide) / static_cast<float>(std::max(w, h)));
  const int cw = std::max(2, static_cast<int>(static_cast<float>(w) * scale) & ~1);
  const int ch = std::max(2, static_cast<int>(static_cast<float>(h) * scale) & ~1);
  rec = std::make_unique<Recording>();
  rec->desc = desc;
  rec->path = Gallery::FreePath(dir, desc.name + "{0}.mp4");
  rec->frames = std::make_unique<FrameReadback>(cw, ch);
  rec->sound = std::make_unique<MixTap>(kRate);
  rec->encoder =
      std::make_unique<ClipEncoder>(rec->path, ClipFormat{.width = cw, .height = ch, .fps = kFps, .sampleRate = kRate});
  rec->startedAt = Time::realtimeSinceStartup();
  Log::Info("clip: " + std::to_string(cw) + " x " + std::to_string(ch) + " into " + rec->path);
  return true;
}

void PlatformStop() {
  if (!rec || rec->endsAt >= 0) return;
  rec->endsAt = std::min(Elapsed(), rec->desc.maxSeconds);
  FollowSound(rec->endsAt);
}

void PlatformFrame() {
  if (!rec) return;
  if (rec->endsAt < 0) {
    const float t = Elapsed();
    // A clip nobody stops ends by itself a moment after its time.
    if (t >= rec->desc.maxSeconds + 0.5f) {
      Stop();
    } else {
      FollowSound(std::min(t, rec->desc.maxSeconds));
      const int64_t frame = static_cast<int64_t>(std::llround(static_cast<double>(t) * kFps));
      // A frame that was not drawn shows the one before it: the clip holds that one too.
      if (t <= rec->desc.maxSeconds && frame >= rec->nextFrame && Redraw::drawing() && rec->frames->Request(frame))
        rec->nextFrame = frame + 1;
    }
  }
  if (!rec) return;
  TakeFrames();
  // Once stopped, the reads still under way come in over the next frame or two.
  if (rec->endsAt >= 0 && rec->frames->pending() == 0) End();
}

}  // namespace gx::ClipRecorder
