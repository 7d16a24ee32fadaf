#include "content/image/ImageFile.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace gx::content {

namespace {

std::vector<uint8_t> ToBytes(const Image& image, Channels channels) {
  int n = int(channels);
  std::vector<uint8_t> out(size_t(image.width) * image.height * n);
  auto q = [](float f) { return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const Color& c = image.pixels[i];
    uint8_t* p = &out[i * n];
    if (channels == Channels::Gray) {
      p[0] = q(c.r);
      continue;
    }
    p[0] = q(c.r);
    p[1] = q(c.g);
    p[2] = q(c.b);
    if (n == 4) p[3] = q(c.a);
  }
  return out;
}

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image, Channels channels) {
  std::vector<uint8_t> pixels = ToBytes(image, channels), out;
  int n = int(channels);
  stbi_write_png_to_func(Append, &out, image.width, image.height, n, pixels.data(), image.width * n);
  return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, Channels channels) {
  if (channels == Channels::RGBA) channels = Channels::RGB;
  std::vector<uint8_t> pixels = ToBytes(image, channels), out;
  stbi_write_jpg_to_func(Append, &out, image.width, image.height, int(channels), pixels.data(), quality);
  return out;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) {
    Log::Error("Unable to write " + path);
    return false;
  }
  return true;
}

}  // namespace gx::content
