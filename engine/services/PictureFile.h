// Pictures chosen by the player (picked files, camera shots on disk) with a reason when refused:
// the size is read from the header first and pictures above the textures' pixel limit are refused
// before they are decoded, so a hostile file cannot take the memory; larger ones than the
// textures' longest side are scaled down by the decoder.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gx {
class Texture2D;

namespace PictureFile {
inline constexpr int64_t kMaxFileBytes = 96 * 1024 * 1024;
// A picture with mip levels; null (with the reason in `why`) for a missing, undecodable,
// truncated or too large picture.
std::shared_ptr<Texture2D> Load(const std::string& path, std::string* why = nullptr);
std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string* why = nullptr);
}  // namespace PictureFile
}  // namespace gx
