// Textures: a common base (size, wrap and filter, the GL object) and Texture2D, a picture whose
// pixels stay readable on the CPU side (get / set / Apply uploads), decoded from and encoded to
// PNG and JPEG. Render targets are in RenderTexture.h.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

enum class TextureFormat { RGBA32, RGB24 };  // 8 bits per channel; RGB24 keeps alpha at 1
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  // The GL texture ready for sampling (0 on the null device). Renderer use.
  virtual unsigned BindId() = 0;

 protected:
  Texture() = default;
  void ApplySampler(bool hasMips);  // wrap and filter onto the bound texture
  int width_ = 0, height_ = 0;
  unsigned id_ = 0;
  unsigned idGeneration_ = 0;
  TextureWrapMode appliedWrap_ = TextureWrapMode::Repeat;
  FilterMode appliedFilter_ = FilterMode::Bilinear;
  bool samplerSet_ = false;
  bool IdValid() const;
  void ReleaseId();
};

class Texture2D : public Texture {
 public:
  // New pictures are opaque white.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
  ~Texture2D() override;

  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }

  // Pictures above this many pixels are refused before decoding (one warning); decoded ones whose
  // longer side is above kMaxPictureSide are scaled down to it, keeping their shape.
  static constexpr long long kMaxPicturePixels = 24'000'000;
  static constexpr int kMaxPictureSide = 2048;
  struct PictureCheck {
    bool decodable = false;
    int width = 0, height = 0;
  };
  // The size a PNG or JPEG header gives, without decoding it.
  static PictureCheck CheckPicture(std::span<const uint8_t> bytes);
  // Decodes PNG or JPEG; the texture takes the picture's size (or the one scaled down to `maxSide`
  // on its longer side, at most kMaxPictureSide). Undecodable or refused bytes leave the texture as
  // it was and return false.
  bool LoadImage(std::span<const uint8_t> bytes, int maxSide = kMaxPictureSide);
  std::vector<uint8_t> EncodeToPNG() const;
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  // For pictures that are only drawn: once on the device the pixels are dropped and only the
  // file's bytes (`encoded`, a fraction of the size) are kept, to decode again should the device
  // be lost. The pixels can no longer be read (white, empty) or changed.
  void KeepOnlyOnDevice(std::vector<uint8_t> encoded);
  bool isReadable() const { return readable_; }

  // Rows bottom to top, as the GL reads them.
  std::vector<Color> GetPixels() const;
  const std::vector<Color32>& GetPixels32() const;
  // Wrong-sized arrays are refused with a warning.
  void SetPixels(std::span<const Color> pixels);
  void SetPixels32(std::span<const Color32> pixels);
  Color GetPixel(int x, int y) const;    // clamped to the edges
  void SetPixel(int x, int y, Color c);  // outside: ignored
  // Copies a block of the active render target (the screen when none) into the pixels at (destX, destY).
  void ReadPixels(int x, int y, int w, int h, int destX, int destY);
  // Sends the pixels to the device.
  void Apply(bool updateMipmaps = true);
  // New size, pixels opaque white.
  void Reinitialize(int width, int height);

  unsigned BindId() override;

  // Grows whenever any picture's pixels change: the redraw check sees new pictures by it.
  static uint64_t changeCount();

 private:
  void MarkDirty();
  TextureFormat format_;
  bool mipChain_;
  bool dirty_ = true;
  bool mipsMade_ = false;
  bool readable_ = true;
  std::vector<Color32> pixels_;
  std::vector<uint8_t> encoded_;
};

// A small white texture for materials without one.
std::shared_ptr<Texture2D> WhiteTexture();
// Stand-ins for a material's empty texture slots: "white", "grey" or "bump" (the flat normal map).
std::shared_ptr<Texture2D> DefaultTexture(const std::string& kind);

}  // namespace gx
