// The packaged data folder being written: files under one root, by relative path. Keeps the list
// of what was written so the generator can report the folder's size.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/image/Image.h"
#include "content/textures/TextureList.h"

namespace gx::content {

class Package {
 public:
  explicit Package(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  bool Write(const std::string& relative, const std::vector<uint8_t>& bytes);
  bool WriteText(const std::string& relative, const std::string& text);
  // "Textures/<name>" at full size and "Textures-Low/<name>" at half size, with the extension the
  // kind calls for (.jpg, or .png for pictures with alpha).
  bool WriteTexture(const std::string& name, TextureKind kind, const Image& full);
  // A single picture (interface art, icons): PNG with alpha or JPEG.
  bool WritePng(const std::string& relative, const Image& image);
  bool WriteJpeg(const std::string& relative, const Image& image, int quality);

  uint64_t totalBytes() const;
  const std::map<std::string, uint64_t>& files() const { return files_; }
  bool ok() const { return ok_; }

 private:
  std::string root_;
  std::map<std::string, uint64_t> files_;
  bool ok_ = true;
};

// File extension a texture of that kind is stored with.
const char* TextureExtension(TextureKind kind);

}  // namespace gx::content
