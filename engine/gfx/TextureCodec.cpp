// PNG and JPEG decoding and encoding for Texture2D, through stb_image and stb_image_write.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MAX_DIMENSIONS 8192  // a larger picture is refused rather than exhausting memory
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include "stb_image.h"
#include "stb_image_write.h"
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <climits>
#include <cstring>

#include "engine/gfx/Texture.h"

namespace gx {

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load_thread(1);  // GL rows go bottom to top
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) return false;
  if (w <= 0 || h <= 0) {
    stbi_image_free(data);
    return false;
  }
  if (w != width_ || h != height_) mipsMade_ = false;
  width_ = w;
  height_ = h;
  pixels_.resize(static_cast<size_t>(w) * h);
  std::memcpy(pixels_.data(), data, pixels_.size() * 4);
  stbi_image_free(data);
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
  MarkDirty();
  return true;
}

namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  stbi_flip_vertically_on_write(1);
  if (format_ == TextureFormat::RGB24) {
    std::vector<uint8_t> rgb(pixels_.size() * 3);
    for (size_t i = 0; i < pixels_.size(); ++i) {
      rgb[i * 3] = pixels_[i].r;
      rgb[i * 3 + 1] = pixels_[i].g;
      rgb[i * 3 + 2] = pixels_[i].b;
    }
    stbi_write_png_to_func(Append, &out, width_, height_, 3, rgb.data(), width_ * 3);
  } else {
    stbi_write_png_to_func(Append, &out, width_, height_, 4, pixels_.data(), width_ * 4);
  }
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  std::vector<uint8_t> out;
  stbi_flip_vertically_on_write(1);
  std::vector<uint8_t> rgb(pixels_.size() * 3);  // JPEG has no alpha
  for (size_t i = 0; i < pixels_.size(); ++i) {
    rgb[i * 3] = pixels_[i].r;
    rgb[i * 3 + 1] = pixels_[i].g;
    rgb[i * 3 + 2] = pixels_[i].b;
  }
  stbi_write_jpg_to_func(Append, &out, width_, height_, 3, rgb.data(), std::clamp(quality, 1, 100));
  return out;
}

}  // namespace gx
