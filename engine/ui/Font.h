// TrueType fonts through stb_truetype, and the glyph atlas they rasterise into. Glyphs are made at
// the pixel size they show on screen (font size times the canvas scale), so text stays crisp at
// every screen size. The atlas is a single-channel coverage picture that the renderer uploads
// whenever `version()` changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class FontAtlas {
 public:
  explicit FontAtlas(int size = 1024);
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  int version() const { return version_; }
  // Space for a w x h block (with a 1 px gutter); false when full.
  bool Allocate(int w, int h, int& x, int& y);
  uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  void Touch() { ++version_; }
  // A texel that is always fully covered: plain-colour quads drawn between glyphs use it, so they
  // join the glyphs' draw instead of starting one of their own.
  Vector2 solidUV() const { return {0.5f / static_cast<float>(width_), 0.5f / static_cast<float>(height_)}; }
  void Reset(int size);

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  int version_ = 1;
};

struct Glyph {
  bool valid = false;
  Rect uv;               // in the atlas
  float x0 = 0, y0 = 0;  // bitmap box relative to the pen on the baseline, pixels, y up
  float w = 0, h = 0;    // bitmap size in pixels
  float advance = 0;     // pixels
};

class Font {
 public:
  // Reads a TTF from the packaged data folder; null (with a warning) when it is missing or damaged.
  static std::shared_ptr<Font> Load(const std::string& packagedPath);
  static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, const std::string& name);
  // The interface's rounded font (loaded once; null when it could not be read).
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);

  ~Font();
  const std::string& name() const { return name_; }
  // Vertical metrics at a pixel size: ascent above the baseline, descent below (negative), gap.
  float Ascent(float px) const;
  float Descent(float px) const;
  float LineHeight(float px) const;
  float Advance(uint32_t cp, float px) const;
  float Kerning(uint32_t a, uint32_t b, float px) const;
  // Rasterises on first use; invalid when the atlas is full (a later frame retries).
  const Glyph& GetGlyph(uint32_t cp, int px);
  FontAtlas& atlas() { return atlas_; }
  // Starts a fresh atlas when the last one filled up in an earlier frame (glyph positions of the
  // current frame's batch stay valid until it is drawn).
  void BeginFrame();

 private:
  Font() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
  FontAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  // Unscaled metrics: the font file's lookups are slow and text is measured often.
  mutable std::unordered_map<uint32_t, int> advances_;
  mutable std::unordered_map<uint64_t, int> kerning_;
  bool full_ = false;
  int fullFrame_ = 0;
};

}  // namespace gx
