/*
 * Keeps a picture's pixels on the CPU and brings its GL texture up to date when it is next bound.
 * Changes to the pixels go through MarkDirty, which flags the texture and raises a counter shared
 * by all pictures; BindId then calls Apply if the flag is set or the GL object does not belong to
 * the current context. Wrap and filter are plain public fields, compared at each bind with what
 * was last applied. ReadPixels goes the other way, copying from the active render target into the
 * pixels.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace gx {

// Frees no GL object: the derived class calls ReleaseId itself, as ~Texture2D does.
Texture::~Texture() = default;

bool Texture::IdValid() const { return id_ != 0 && idGeneration_ == Graphics::generation(); }

void Texture::ReleaseId() {
  if (IdValid() && Graphics::hasDevice()) glDeleteTextures(1, &id_);
  id_ = 0;
}

void Texture::ApplySampler(bool hasMips) {
  // The parameters go to whatever is bound to GL_TEXTURE_2D, so the caller binds id_ first.
  if (samplerSet_ && appliedWrap_ == wrapMode && appliedFilter_ == filterMode) return;
  GLint wrap = wrapMode == TextureWrapMode::Repeat   ? GL_REPEAT
               : wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                     : GL_CLAMP_TO_EDGE;
  GLint mag = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Without mip levels the minifying filter must not ask for them, or the texture counts as
  // incomplete and samples black.
  GLint min = mag;
  if (hasMips)
    min = filterMode == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
          : filterMode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                               : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  appliedWrap_ = wrapMode;
  appliedFilter_ = filterMode;
  samplerSet_ = true;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
  Reinitialize(width, height);
}

Texture2D::~Texture2D() { ReleaseId(); }

namespace {
uint64_t pictureChanges = 0;
}

uint64_t Texture2D::changeCount() { return pictureChanges; }

void Texture2D::MarkDirty() {
  dirty_ = true;
  ++pictureChanges;
}

void Texture2D::Reinitialize(int width, int height) {
  // A size of 0 or less becomes 1, so GetPixel's clamps to width_ - 1 and height_ - 1 keep a valid
  // range.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(255, 255, 255, 255));
  MarkDirty();
  mipsMade_ = false;  // levels of another size
}

const std::vector<Color32>& Texture2D::GetPixels32() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<Color32> none;
  return readable_ ? pixels_ : none;
}

std::vector<Color> Texture2D::GetPixels() const {
  if (!readable_) return {};
  std::vector<Color> out(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), out.begin(), [](Color32 c) { return c.ToColor(); });
  return out;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Warning("SetPixels: " + std::to_string(pixels.size()) + " colours for a texture of " +
                 std::to_string(pixels_.size()) + " pixels, ignored");
    return;
  }
  bool opaque = format_ == TextureFormat::RGB24;
  for (size_t i = 0; i < pixels.size(); ++i) {
    pixels_[i] = Color32::From(pixels[i]);
    if (opaque) pixels_[i].a = 255;
  }
  MarkDirty();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Warning("SetPixels32: " + std::to_string(pixels.size()) + " colours for a texture of " +
                 std::to_string(pixels_.size()) + " pixels, ignored");
    return;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
  MarkDirty();
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!readable_) return Color::white();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (!readable_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color32 p = Color32::From(c);
  if (format_ == TextureFormat::RGB24) p.a = 255;
  pixels_[static_cast<size_t>(y) * width_ + x] = p;
  MarkDirty();
}

// Clips the block on both sides, then shifts the destination by what was cut off. With x = -10, w
// = 50, destX = 0 and a target and texture 100 wide, x0 is 0 and x1 is 40, so 40 columns land in
// columns 10 to 49.
void Texture2D::ReadPixels(int x, int y, int w, int h, int destX, int destY) {
  if (!Graphics::hasDevice() || !readable_) return;
  int tw = 0, th = 0;
  RenderTexture::BindActive(tw, th);
  // Only the part inside both the source target and this texture is copied.
  int x0 = std::max({x, 0, x - destX}), y0 = std::max({y, 0, y - destY});
  int x1 = std::min({x + w, tw, x + (width_ - destX)}), y1 = std::min({y + h, th, y + (height_ - destY)});
  if (x1 <= x0 || y1 <= y0) return;
  int cw = x1 - x0, ch = y1 - y0;
  std::vector<Color32> block(static_cast<size_t>(cw) * ch);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x0, y0, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
  bool opaque = format_ == TextureFormat::RGB24;
  for (int r = 0; r < ch; ++r)
    for (int c = 0; c < cw; ++c) {
      Color32 p = block[static_cast<size_t>(r) * cw + c];
      if (opaque) p.a = 255;
      pixels_[static_cast<size_t>(destY + (y0 - y) + r) * width_ + destX + (x0 - x) + c] = p;
    }
  MarkDirty();
}

void Texture2D::KeepOnlyOnDevice(std::vector<uint8_t> encoded) {
  encoded_ = std::move(encoded);
  readable_ = false;
  // Set directly rather than through MarkDirty: the picture looks the same, so the change counter
  // stays put. The next Apply on a device uploads it and drops the pixels.
  dirty_ = true;
}

void Texture2D::Apply(bool updateMipmaps) {
  if (!Graphics::hasDevice()) {
    // Clearing the flag loses nothing: the pixels stay, and BindId uploads a texture without a
    // valid GL object whatever the flag says.
    dirty_ = false;
    return;
  }
  // A new device (a lost context given back) needs the pixels once more: decode the file again.
  if (!readable_ && pixels_.empty()) {
    readable_ = true;
    LoadImage(encoded_);
    readable_ = false;
  }
  if (!IdValid()) {
    glGenTextures(1, &id_);
    idGeneration_ = Graphics::generation();
    samplerSet_ = false;
    mipsMade_ = false;
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  // Without its levels a mip-mapped texture would sample black, so the first upload always makes them.
  if (mipChain_ && (updateMipmaps || !mipsMade_)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    mipsMade_ = true;
  }
  samplerSet_ = false;
  ApplySampler(mipChain_);
  dirty_ = false;
  // Swapping with an empty vector gives the memory back, which clear() need not do. The empty
  // pixels_ is also what tells a later Apply to decode encoded_ again.
  if (!readable_) std::vector<Color32>().swap(pixels_);
}

unsigned Texture2D::BindId() {
  if (!Graphics::hasDevice()) return 0;
  if (dirty_ || !IdValid()) Apply(true);
  glBindTexture(GL_TEXTURE_2D, id_);
  ApplySampler(mipChain_);
  return id_;
}

namespace {
std::shared_ptr<Texture2D> Solid(const char* name, Color32 c) {
  auto t = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  t->name = name;
  // Four entries for the 2 × 2 texture; SetPixels32 refuses any other count. Nothing here calls
  // GL, so these textures can be made before there is a device.
  std::vector<Color32> px(4, c);
  t->SetPixels32(px);
  return t;
}
}  // namespace

std::shared_ptr<Texture2D> WhiteTexture() {
  static auto t = Solid("white", Color32(255, 255, 255, 255));
  return t;
}

// Returns the same shared objects on each call, so writing to one changes it for every holder. An
// unknown kind gets white.
std::shared_ptr<Texture2D> DefaultTexture(const std::string& kind) {
  static auto grey = Solid("grey", Color32(128, 128, 128, 255));
  static auto bump = Solid("bump", Color32(128, 128, 255, 255));
  if (kind == "bump") return bump;
  if (kind == "grey") return grey;
  return WhiteTexture();
}

}  // namespace gx
