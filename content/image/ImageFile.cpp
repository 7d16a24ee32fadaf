/*
 * Turns a top-down float picture into an engine texture, has it encoded as PNG or JPEG, and saves
 * byte buffers to disk. Encoding and writing are separate steps, so the bytes can be measured
 * without touching a file.
 */
#include "content/image/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"

namespace gx::content {

namespace {

// Our pictures run from the top row down; the engine's textures from the bottom row up.
std::unique_ptr<Texture2D> ToTexture(const Image& image, bool alpha) {
  auto t = std::make_unique<Texture2D>(image.width, image.height, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                                       false);
  std::vector<Color32> pixels(image.pixels.size());
  // With 4 rows, picture row 0 lands in texture row 3; without the flip the file would come out
  // upside down.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      pixels[size_t(image.height - 1 - y) * image.width + x] = Color32::From(image.at(x, y));
  t->SetPixels32(pixels);
  return t;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image, bool alpha) { return ToTexture(image, alpha)->EncodeToPNG(); }

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
  return ToTexture(image, false)->EncodeToJPG(quality);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // Taking the error code keeps a failed folder from throwing; the stream then fails to open and
  // is reported below.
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
