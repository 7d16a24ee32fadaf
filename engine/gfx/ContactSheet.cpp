/*
 * Add shrinks a screenshot into a cell at once and keeps only that, so the full-size picture need
 * not outlive the call. Write lays the cells out in a grid sized by the widest and tallest of them
 * and saves it as a PNG; it changes no state, so more shots can be added and the sheet written
 * again. Pixel rows run bottom to top, while the grid fills from the top left.
 */
#include "engine/gfx/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"

namespace gx {

void ContactSheet::Add(const Texture2D& shot) {
  int w = shot.width(), h = shot.height();
  if (w <= 0 || h <= 0) return;
  // Shrinks only: 1920 x 1080 gives k = 0.208 and a cell of 400 x 225, while a shot within kCell
  // keeps its size.
  float k = std::min(1.0f, static_cast<float>(kCell) / static_cast<float>(std::max(w, h)));
  Cell c;
  c.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * k)));
  c.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * k)));
  c.pixels.resize(static_cast<size_t>(c.width) * c.height);
  const std::vector<Color32>& src = shot.GetPixels32();
  // A box filter over the source pixels each cell pixel covers.
  for (int y = 0; y < c.height; ++y) {
    // With 1080 rows into 225, row 0 covers 0 to 3 and row 1 covers 4 to 8: each range starts
    // where the last ended, so no source row is missed or counted twice.
    int y0 = y * h / c.height, y1 = std::max(y0 + 1, (y + 1) * h / c.height);
    for (int x = 0; x < c.width; ++x) {
      int x0 = x * w / c.width, x1 = std::max(x0 + 1, (x + 1) * w / c.width);
      unsigned sum[4] = {0, 0, 0, 0}, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx, ++n) {
          const Color32& p = src[static_cast<size_t>(sy) * w + sx];
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
        }
      c.pixels[static_cast<size_t>(y) * c.width + x] = {
          static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n), 255};
    }
  }
  cells_.push_back(std::move(c));
}

bool ContactSheet::Write(const std::string& path) const {
  if (cells_.empty()) {
    Log::Warning("No screenshots for the contact sheet " + path);
    return false;
  }
  int cellW = 0, cellH = 0;
  for (const Cell& c : cells_) cellW = std::max(cellW, c.width), cellH = std::max(cellH, c.height);
  // Rows round up: 10 shots make 8 columns and (10 + 7) / 8 = 2 rows.
  int cols = std::min(kColumns, count()), rows = (count() + cols - 1) / cols;
  int W = cols * cellW + (cols + 1) * kGap, H = rows * cellH + (rows + 1) * kGap;
  Texture2D sheet(W, H, TextureFormat::RGBA32, false);
  std::vector<Color32> px(static_cast<size_t>(W) * H, Color32{236, 226, 247, 255});
  for (int i = 0; i < count(); ++i) {
    const Cell& c = cells_[static_cast<size_t>(i)];
    int col = i % cols, row = i / cols;
    int left = kGap + col * (cellW + kGap) + (cellW - c.width) / 2;
    int top = kGap + row * (cellH + kGap);  // from the picture's top: rows are stored bottom up
    for (int y = 0; y < c.height; ++y) {
      // A cell's last stored row is its top one and lands on sheet row H - 1 - top, the others
      // below it.
      int dy = H - 1 - (top + (c.height - 1 - y));
      std::copy_n(c.pixels.begin() + static_cast<ptrdiff_t>(y) * c.width, c.width,
                  px.begin() + static_cast<ptrdiff_t>(dy) * W + left);
    }
  }
  sheet.SetPixels32(px);
  std::vector<uint8_t> png = sheet.EncodeToPNG();
  if (png.empty() || !Files::WriteAtomic(path, png)) {
    Log::Warning("Could not write the contact sheet " + path);
    return false;
  }
  return true;
}

}  // namespace gx
