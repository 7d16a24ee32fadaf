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

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/gfx/Texture.h"

namespace gx {

namespace {
// Averages each block of source pixels that falls on one target pixel (the scale is at least 1).
void ScaleDown(const stbi_uc* src, int w, int h, std::vector<Color32>& out, int tw, int th) {
  out.resize(static_cast<size_t>(tw) * th);
  for (int y = 0; y < th; ++y) {
    // Target row y covers source rows y0 up to but not including y1. With h = 5 and th = 2, row 0
    // averages rows 0 and 1, and row 1 averages rows 2 to 4, so blocks meet without gap or
    // overlap. The product is taken in long long so that it can't overflow an int.
    const int y0 = static_cast<int>(static_cast<long long>(y) * h / th);
    // At least one row, as with columns below, so n can't be zero.
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * h / th));
    for (int x = 0; x < tw; ++x) {
      const int x0 = static_cast<int>(static_cast<long long>(x) * w / tw);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * w / tw));
      uint32_t sum[4] = {};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += src[(static_cast<size_t>(sy) * w + sx) * 4 + c];
      const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      out[static_cast<size_t>(y) * tw + x] =
          Color32(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n),
                  static_cast<uint8_t>(sum[3] / n));
    }
  }
}
}  // namespace

// Reads the header only, so decodable doesn't promise that the pixel data behind it is intact. The
// length is tested first because stb_image takes it as an int.
Texture2D::PictureCheck Texture2D::CheckPicture(std::span<const uint8_t> bytes) {
  PictureCheck c;
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return c;
  int n = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &c.width, &c.height, &n)) return c;
  c.decodable = c.width > 0 && c.height > 0;
  return c;
}

// Each failing return comes before the first write to a member, so a refused picture leaves the
// texture as it was.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes, int maxSide) {
  if (!readable_) return false;
  // The header gives the size: a picture too large to hold is refused before it is decoded.
  const PictureCheck check = CheckPicture(bytes);
  if (!check.decodable) return false;
  if (static_cast<long long>(check.width) * check.height > kMaxPicturePixels) return false;
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load_thread(1);  // GL rows go bottom to top
  // The 4 asks for RGBA whatever the file holds; n only receives the file's own channel count. The
  // copy and ScaleDown below both count on four bytes a pixel.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) return false;
  if (w <= 0 || h <= 0) {
    stbi_image_free(data);
    return false;
  }
  // Photos come at camera size; the screen never shows more than this, so big ones are kept smaller.
  int tw = w, th = h;
  maxSide = std::clamp(maxSide, 1, kMaxPictureSide);
  if (std::max(w, h) > maxSide) {
    const double scale = static_cast<double>(maxSide) / std::max(w, h);
    // Rounds down, but not to zero: 4096 x 2 with a maxSide of 1024 has scale 0.25 and becomes
    // 1024 x 1.
    tw = std::max(1, static_cast<int>(w * scale));
    th = std::max(1, static_cast<int>(h * scale));
  }
  // Compared before the new size is stored, since width_ and height_ still hold the old one here.
  if (tw != width_ || th != height_) mipsMade_ = false;
  width_ = tw;
  height_ = th;
  if (tw == w && th == h) {
    pixels_.resize(static_cast<size_t>(w) * h);
    // Copies raw bytes, so Color32 must stay four bytes in r, g, b, a order.
    std::memcpy(pixels_.data(), data, pixels_.size() * 4);
  } else {
    ScaleDown(data, w, h, pixels_, tw, th);
  }
  stbi_image_free(data);
  // RGB24 pixels are stored with an alpha byte too; it is made opaque whatever the file had.
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
  MarkDirty();
  return true;
}

namespace {
// stb_image_write may call this several times for one picture, so each piece goes on the end of
// the vector passed as context.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (!readable_) return out;
  // Turns the bottom-up rows back, so the file starts with the top row. The setting is global to
  // stb_image_write, not per call.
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
  if (!readable_) return out;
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
