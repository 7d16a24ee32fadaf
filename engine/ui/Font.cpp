/*
 * Loads TrueType data, measures text and rasterises glyphs on demand into an atlas packed in rows.
 * GetGlyph looks up its cache by code point and pixel size, and on a miss allocates a block,
 * copies the bitmap in and raises the atlas version. When no space is left, the font is marked
 * full and glyphs that don't fit come back invalid until a later frame starts an empty atlas and
 * clears the cache.
 */
#include "engine/ui/Font.h"

#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace gx {

FontAtlas::FontAtlas(int size) { Reset(size); }

void FontAtlas::Reset(int size) {
  width_ = height_ = size;
  pixels_.assign(static_cast<size_t>(size) * size, 0);
  pixels_[0] = 255;  // the solid texel; glyphs start beyond it
  shelfX_ = shelfY_ = 1;
  shelfH_ = 0;
  ++version_;
}

// Fills shelves left to right, each as tall as its tallest block. In a 1024 atlas with shelfX_ at
// 1000, a block 30 wide needs 1031, so it opens a new shelf at x = 1. The 2 added in the first
// test are the empty texels on both sides.
bool FontAtlas::Allocate(int w, int h, int& x, int& y) {
  if (w + 2 > width_ || h + 2 > height_) return false;
  if (shelfX_ + w + 1 > width_) {
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  }
  if (shelfY_ + h + 1 > height_) return false;
  x = shelfX_, y = shelfY_;
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

struct Font::Impl {
  std::vector<uint8_t> bytes;
  // Points into `bytes`, so the two must live together and `bytes` must not change after
  // stbtt_InitFont.
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
  float ScaleFor(float px) const { return stbtt_ScaleForMappingEmToPixels(&info, px); }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, const std::string& name) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  // Empty data takes the failure path without being handed to stb.
  int offset = impl->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) {
    Log::Warning("Font is not a readable TrueType file: " + name);
    return nullptr;
  }
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  std::shared_ptr<Font> f(new Font());
  f->impl_ = std::move(impl);
  f->name_ = name;
  return f;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
  auto bytes = Files::ReadAll(Files::Join(DataFolders::Packaged(), path));
  if (!bytes) {
    Log::Warning("Font file could not be read: " + path);
    return nullptr;
  }
  return FromBytes(std::move(*bytes), path);
}

namespace {
std::shared_ptr<Font>& DefaultSlot() {
  static std::shared_ptr<Font> font;
  return font;
}
bool& DefaultTried() {
  static bool tried = false;
  return tried;
}
}  // namespace

std::shared_ptr<Font> Font::Default() {
  // The flag is kept apart from the pointer so that a failed load is not repeated, with its
  // warning, on every call.
  if (!DefaultSlot() && !DefaultTried()) {
    DefaultTried() = true;
    DefaultSlot() = Load("Fonts/Comfortaa-Regular.ttf");
  }
  return DefaultSlot();
}

void Font::SetDefault(std::shared_ptr<Font> font) {
  DefaultSlot() = std::move(font);
  // Also set for a null font: Default() then stays null instead of loading the packaged one.
  DefaultTried() = true;
}

float Font::Ascent(float px) const { return static_cast<float>(impl_->ascent) * impl_->ScaleFor(px); }
float Font::Descent(float px) const { return static_cast<float>(impl_->descent) * impl_->ScaleFor(px); }
float Font::LineHeight(float px) const {
  return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->ScaleFor(px);
}
float Font::Advance(uint32_t cp, float px) const {
  auto it = advances_.find(cp);
  if (it == advances_.end()) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
    // Cached in font units, so one entry serves every pixel size.
    it = advances_.emplace(cp, adv).first;
  }
  return static_cast<float>(it->second) * impl_->ScaleFor(px);
}
float Font::Kerning(uint32_t a, uint32_t b, float px) const {
  // The order of the pair counts: (a, b) and (b, a) are separate entries.
  uint64_t key = (static_cast<uint64_t>(a) << 32) | b;
  auto it = kerning_.find(key);
  if (it == kerning_.end())
    it = kerning_.emplace(key, stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)))
             .first;
  return static_cast<float>(it->second) * impl_->ScaleFor(px);
}

// The reference points into the cache and dies when BeginFrame clears it, which this call may
// itself do if the atlas filled in an earlier frame.
const Glyph& Font::GetGlyph(uint32_t cp, int px) {
  if (full_ && Time::frameCount() != fullFrame_) BeginFrame();
  uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
  auto it = glyphs_.find(key);
  // An entry left invalid by a full atlas falls through and is tried again.
  if (it != glyphs_.end() && it->second.valid) return it->second;
  Glyph& g = glyphs_[key];
  float scale = impl_->ScaleFor(static_cast<float>(px));
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
  g.advance = static_cast<float>(adv) * scale;
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  g.x0 = static_cast<float>(x0);
  // A glyph reaching 3 pixels below the baseline has y1 = 3, so its bottom edge is -3.
  g.y0 = static_cast<float>(-y1);  // stb's boxes are y down
  g.w = static_cast<float>(w), g.h = static_cast<float>(h);
  if (w <= 0 || h <= 0) {  // a space: advance only
    g.valid = true;
    return g;
  }
  int ax, ay;
  if (!atlas_.Allocate(w, h, ax, ay)) {
    // Only the first failure records the frame; later ones must not push the restart back.
    if (!full_) fullFrame_ = Time::frameCount();
    full_ = true;
    // Still invalid, but advance and size are already set, so the pen can move on as usual.
    return g;
  }
  std::vector<uint8_t> bmp(static_cast<size_t>(w) * h);
  stbtt_MakeCodepointBitmap(&impl_->info, bmp.data(), w, h, w, scale, scale, static_cast<int>(cp));
  // The atlas is stored bottom row first, like every texture: flip while copying.
  for (int row = 0; row < h; ++row) std::memcpy(atlas_.Row(ay + row) + ax, bmp.data() + (h - 1 - row) * w, w);
  atlas_.Touch();
  float aw = static_cast<float>(atlas_.width()), ah = static_cast<float>(atlas_.height());
  g.uv = Rect(static_cast<float>(ax) / aw, static_cast<float>(ay) / ah, static_cast<float>(w) / aw,
              static_cast<float>(h) / ah);
  g.valid = true;
  return g;
}

void Font::BeginFrame() {
  if (!full_) return;
  full_ = false;
  // Grows 1024 to 2048 and then stays there: a full atlas of 2048 is emptied and reused at the
  // same size.
  int next = atlas_.width() < 2048 ? atlas_.width() * 2 : atlas_.width();
  Log::Info("Glyph atlas of " + name_ + " full: starting a new one of " + std::to_string(next) + " px");
  atlas_.Reset(next);
  // The cached uvs refer to the old atlas, so they must go together with it.
  glyphs_.clear();
}

}  // namespace gx
