/*
 * Turns a file or a block of bytes into a texture, or returns null with a short reason. Load reads
 * under a size cap and passes the bytes to Decode, which tests byte count, picture check and pixel
 * count before it decodes. The first step that fails ends the work, so `why` holds that step's
 * reason; on success `why` is left as it was.
 */
#include "engine/services/PictureFile.h"

#include <filesystem>
#include <vector>

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"

namespace gx::PictureFile {
namespace {
void Say(std::string* why, const std::string& text) {
  if (why) *why = text;
}
}  // namespace

std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string* why) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
    Say(why, bytes.empty() ? "empty file" : "file too large");
    return nullptr;
  }
  const Texture2D::PictureCheck check = Texture2D::CheckPicture(bytes);
  if (!check.decodable) {
    Say(why, "not a usable picture");
    return nullptr;
  }
  // Widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
  if (static_cast<long long>(check.width) * check.height > Texture2D::kMaxPicturePixels) {
    Say(why, "picture of " + std::to_string(check.width) + " x " + std::to_string(check.height) +
                 " pixels is above the limit");
    return nullptr;
  }
  auto t = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
  if (!t->LoadImage(bytes)) {
    Say(why, "damaged picture");
    return nullptr;
  }
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Load(const std::string& path, std::string* why) {
  // The size is looked at before a byte is read, with the pictures' own limit.
  Files::ReadResult read = Files::Read(path, static_cast<size_t>(kMaxFileBytes));
  switch (read.failure) {
    case Files::ReadFailure::None: break;
    case Files::ReadFailure::Missing: Say(why, "no such file"); return nullptr;
    case Files::ReadFailure::TooLarge: Say(why, "file too large"); return nullptr;
    case Files::ReadFailure::NotAFile: Say(why, "not a regular file"); return nullptr;
    case Files::ReadFailure::Unreadable: Say(why, "unreadable file"); return nullptr;
  }
  auto t = Decode(read.bytes, why);
  // "/tmp/cat.png" gives the name "cat"; a texture from Decode alone gets no name here.
  if (t) t->name = std::filesystem::path(path).stem().string();
  return t;
}

}  // namespace gx::PictureFile
