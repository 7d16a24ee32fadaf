// Writing generated pictures as PNG or JPEG through the engine's texture encoder (and their bytes,
// for the size budget).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

// PNG with alpha or without; JPEG is always colour (grey maps are stored as grey colour).
std::vector<uint8_t> EncodePng(const Image& image, bool alpha);
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

// Writes the bytes to `path`, creating its folder; false (and a log line) on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace gx::content
