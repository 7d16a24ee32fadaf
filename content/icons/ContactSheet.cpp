/*
 * Lays the icons out row by row in a grid of equal cells, each with a strip below for its name.
 * ContactSheet sizes the sheet, loads the font and copies in each shrunken icon, then hands the
 * name to DrawText, which blends the glyphs straight into the sheet. Without a usable font the
 * strips stay blank and the icons are still drawn.
 */
#include "content/icons/ContactSheet.h"

// The labels' glyphs come from stb_truetype; this is the only user of it, so it is built here.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace gx::content {

namespace {

// Centres the text on cx by measuring it first. Measuring and drawing cut each glyph's advance to
// whole pixels in the same way, so the measured width matches the steps taken by the pen.
void DrawText(Image& img, const stbtt_fontinfo& font, const std::string& text, int cx, int baseline, float px,
              int maxWidth) {
  auto measure = [&](float scale) {
    int width = 0;
    for (unsigned char ch : text) {
      int adv, lsb;
      stbtt_GetCodepointHMetrics(&font, ch, &adv, &lsb);
      width += int(float(adv) * scale);
    }
    return width;
  };
  float scale = stbtt_ScaleForPixelHeight(&font, px);
  // Long names shrink to fit their cell.
  while (measure(scale) > maxWidth && scale > 0.01f) scale *= 0.92f;
  int width = measure(scale);
  int x = cx - width / 2;
  for (unsigned char ch : text) {
    int w, h, xo, yo, adv, lsb;
    // A glyph without an outline, such as a space, gives a null bitmap of zero size: the loops do
    // nothing and only the pen moves on.
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, 0, scale, ch, &w, &h, &xo, &yo);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        int px_ = x + xo + i, py = baseline + yo + j;
        if (px_ < 0 || py < 0 || px_ >= img.width || py >= img.height) continue;
        float a = bitmap[j * w + i] / 255.0f;
        Color& c = img.at(px_, py);
        // The glyph's coverage is the blend weight, which keeps the edges of the letters soft.
        c = Color::Lerp(c, Color(0.2f, 0.15f, 0.3f, 1), a);
      }
    stbtt_FreeBitmap(bitmap, nullptr);
    stbtt_GetCodepointHMetrics(&font, ch, &adv, &lsb);
    x += int(float(adv) * scale);
  }
}

}  // namespace

Image ContactSheet(const std::vector<std::pair<std::string, Image>>& icons, int columns, int cell,
                   const std::string& fontFile) {
  // Rounds up so that a part-filled row gets its space: 25 icons in 8 columns give (25 + 7) / 8 =
  // 4 rows. The column count must not be zero.
  int rows = int((icons.size() + columns - 1) / columns);
  int label = cell / 6;
  Image sheet(columns * cell, rows * (cell + label), Color(1, 1, 1, 1));
  std::ifstream f(fontFile, std::ios::binary);
  // The font info keeps pointing into these bytes, so they must live until the last label is
  // drawn.
  std::vector<unsigned char> fontData((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  stbtt_fontinfo font;
  bool haveFont = !fontData.empty() && stbtt_InitFont(&font, fontData.data(), 0);
  for (size_t k = 0; k < icons.size(); ++k) {
    int ox = int(k % columns) * cell, oy = int(k / columns) * (cell + label);
    // Eight pixels less than the cell leaves a margin of four on each side, which the offsets
    // below rely on.
    Image small = Resize(icons[k].second, cell - 8, cell - 8);
    for (int y = 0; y < small.height; ++y)
      for (int x = 0; x < small.width; ++x) sheet.at(ox + 4 + x, oy + 4 + y) = small.at(x, y);
    if (haveFont)
      DrawText(sheet, font, icons[k].first, ox + cell / 2, oy + cell + label * 2 / 3, float(label) * 0.75f, cell - 8);
  }
  return sheet;
}

}  // namespace gx::content
