/*
 * Feeds frames from a named camera stream into a texture. Play opens the stream on first use and
 * starts it, Update copies a new frame to the pixels and the texture, and Stop keeps the stream
 * for a later Play. Living cameras are listed in one shared vector, which UpdateAll walks.
 */
#include "engine/services/LiveCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/services/CameraSource.h"

namespace gx {
namespace {
std::vector<LiveCamera*>& All() {
  static std::vector<LiveCamera*> all;
  return all;
}
}  // namespace

// A requested size below 1 becomes 1; the texture stays 16 x 16 until a frame brings the real
// size.
LiveCamera::LiveCamera(std::string deviceName, int w, int h)
    : name_(std::move(deviceName)), width_(std::max(1, w)), height_(std::max(1, h)) {
  texture_ = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32, false);
  texture_->name = name_;
  texture_->wrapMode = TextureWrapMode::Clamp;
  All().push_back(this);
}

LiveCamera::~LiveCamera() {
  Stop();
  // UpdateAll would otherwise call through a dangling pointer.
  std::erase(All(), this);
}

void LiveCamera::Play() {
  if (playing_) return;
  if (!stream_) stream_ = CameraDevices::Open(name_, width_, height_);
  if (!stream_ || !stream_->Start()) {
    // failed_ stays set until a start succeeds, so repeated Play calls warn only once.
    if (!failed_) Log::Warning("Camera " + name_ + " could not be started");
    failed_ = true;
    return;
  }
  failed_ = false;
  playing_ = true;
  Update();
}

void LiveCamera::Stop() {
  if (playing_ && stream_) stream_->Stop();
  playing_ = false;
}

bool LiveCamera::failed() const { return failed_ || (stream_ && stream_->failed()); }

bool LiveCamera::videoVerticallyMirrored() const { return stream_ && stream_->mirrored(); }
int LiveCamera::videoRotationAngle() const { return stream_ ? stream_->rotation() : 0; }

void LiveCamera::Update() {
  if (!playing_ || !stream_) return;
  int w = 0, h = 0;
  // Without a new frame the last size and texture stay as they are.
  if (!stream_->Poll(pixels_, w, h) || w <= 0 || h <= 0) return;
  width_ = w, height_ = h;
  if (texture_->width() != w || texture_->height() != h) texture_->Reinitialize(w, h);
  texture_->SetPixels32(pixels_);
  texture_->Apply(false);
}

void LiveCamera::UpdateAll() {
  for (LiveCamera* c : All()) c->Update();
}

}  // namespace gx
