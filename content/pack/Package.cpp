/*
 * Encodes pictures and texts and stores them under the package root. Everything goes through
 * Write, which records the size of each stored file and remembers any failure for good, so ok()
 * answers for the whole run.
 */
#include "content/pack/Package.h"

#include "content/image/ImageFile.h"

namespace gx::content {

namespace {
constexpr int AlbedoQuality = 86;
constexpr int MapQuality = 90;
}  // namespace

const char* TextureExtension(TextureKind kind) { return kind == TextureKind::AlbedoAlpha ? ".png" : ".jpg"; }

bool Package::Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
  bool written = WriteBytes(root_ + "/" + relative, bytes);
  ok_ = ok_ && written;
  // Keyed by path, so writing the same path again replaces its size and totalBytes() counts it
  // once.
  if (written) files_[relative] = bytes.size();
  return written;
}

bool Package::WriteText(const std::string& relative, const std::string& text) {
  return Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Package::WriteTexture(const std::string& name, TextureKind kind, const Image& full) {
  Image low = Downscale(full, 2);
  const char* ext = TextureExtension(kind);
  auto encode = [&](const Image& img) {
    // Alpha needs PNG. Normal and gray maps get a higher JPEG quality than plain colour, which
    // leaves the switch for the last return.
    switch (kind) {
      case TextureKind::AlbedoAlpha: return EncodePng(img, true);
      case TextureKind::Normal:
      case TextureKind::Gray: return EncodeJpeg(img, MapQuality);
      case TextureKind::Albedo: break;
    }
    return EncodeJpeg(img, AlbedoQuality);
  };
  return Write("Textures/" + name + ext, encode(full)) && Write("Textures-Low/" + name + ext, encode(low));
}

bool Package::WritePng(const std::string& relative, const Image& image) {
  return Write(relative, EncodePng(image, true));
}

bool Package::WriteJpeg(const std::string& relative, const Image& image, int quality) {
  return Write(relative, EncodeJpeg(image, quality));
}

uint64_t Package::totalBytes() const {
  uint64_t sum = 0;
  for (const auto& [name, size] : files_) sum += size;
  return sum;
}

}  // namespace gx::content
