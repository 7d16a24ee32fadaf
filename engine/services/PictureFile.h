// Pictures chosen by the player (picked files, camera shots on disk): the size is read from the
// header first, and pictures above a pixel limit are refused before they are decoded, so a hostile
// file cannot take the memory. Large pictures are scaled down to a longest side.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gx {
class Texture2D;

namespace PictureFile {
inline constexpr int64_t kMaxPixels = 48'000'000;             // a 48-megapixel phone photo
inline constexpr int64_t kMaxFileBytes = 96 * 1024 * 1024;
// A picture of at most `maxSide` on its longer side, with mip levels; null (with the reason in
// `why`) for a missing, undecodable, truncated or too large picture.
std::shared_ptr<Texture2D> Load(const std::string& path, int maxSide, std::string* why = nullptr);
std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, int maxSide, std::string* why = nullptr);
}  // namespace PictureFile
}  // namespace gx
