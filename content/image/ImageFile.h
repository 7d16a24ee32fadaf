// Writing generated pictures as PNG or JPEG files (and their bytes, for the size budget).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

enum class Channels { Gray = 1, RGB = 3, RGBA = 4 };

std::vector<uint8_t> EncodePng(const Image& image, Channels channels);
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, Channels channels = Channels::RGB);

// Writes the bytes to `path`, creating its folder; false (and a log line) on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace gx::content
