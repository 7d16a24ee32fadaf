/*
 * Breaks a string into lines and writes one quad per visible glyph. Layout does the breaking in
 * pixels at the final font size but reports widths in canvas units; the preferred sizes and
 * Populate share it, so measuring and drawing agree on the breaks. Its results live in a two-slot
 * cache, and a returned reference holds only until the next Layout call for the same slot.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/gfx/Display.h"
#include "engine/ui/Canvas.h"

namespace gx {

Font* Text::activeFont() const { return font ? font.get() : Font::Default().get(); }

// Takes the nearest canvas at or above this object; without one, only the interface scale counts.
float Text::CanvasScale() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (RectTransform* rt = AsRect(t); rt && rt->parts().canvas)
      return rt->parts().canvas->scaleFactor() * Display::interfaceScale();
  return Display::interfaceScale();
}

int Text::PixelSize(float ppu) const { return std::clamp(static_cast<int>(std::lround(fontSize * ppu)), 1, 512); }

const Text::Lines& Text::Layout(float width, float ppu) const {
  Font* f = activeFont();
  // Unwrapped measuring has its own slot, so alternating it with wrapped layout does not throw
  // either result away.
  Cache& c = cache_[width < 0 ? 1 : 0];
  if (c.valid && c.text == text && c.font == f && c.fontSize == fontSize && c.width == width && c.ppu == ppu &&
      c.wrap == horizontalOverflow)
    return c.result;
  c.valid = true;
  c.text = text, c.font = f, c.fontSize = fontSize, c.width = width, c.ppu = ppu, c.wrap = horizontalOverflow;
  std::vector<uint32_t>& cps = c.result.cps;
  std::vector<TextLine>& lines = c.result.lines;
  lines.clear();
  cps = DecodeUtf8(text);
  if (!f) return c.result;
  int px = PixelSize(ppu);
  // Half a pixel of slack keeps a line that just fits from wrapping through rounding.
  float maxW = width < 0 || horizontalOverflow == HorizontalWrapMode::Overflow ? INFINITY : width * ppu + 0.5f;
  // Includes the kerning with the following character, so summing it gives the pen position.
  auto adv = [&](size_t i) {
    float a = f->Advance(cps[i], static_cast<float>(px));
    if (i + 1 < cps.size()) a += f->Kerning(cps[i], cps[i + 1], static_cast<float>(px));
    return a;
  };
  size_t i = 0, n = cps.size();
  // Running up to and including n gives empty text one empty line, and a final newline an empty
  // last line.
  while (i <= n) {
    // One paragraph up to the next newline.
    size_t end = i;
    while (end < n && cps[end] != '\n') ++end;
    size_t lineStart = i;
    float pen = 0;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0;
    for (size_t k = i; k < end; ++k) {
      if (cps[k] == ' ') {
        lastSpace = k;
        widthAtSpace = pen;
      }
      float a = adv(k);
      // The k > lineStart test leaves at least one character on each broken line, so even a tiny
      // box makes progress. With 10-pixel characters and a limit of 40, "aa bb" overflows at the
      // last b, stores 0..2 with width 20 and resumes at index 3.
      if (pen + a > maxW && k > lineStart && cps[k] != ' ') {
        if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
          lines.push_back({lineStart, lastSpace, widthAtSpace / ppu});
          k = lastSpace;  // the loop's ++k starts the next line after the space
          lineStart = lastSpace + 1;
        } else {  // one word wider than the box: break inside it
          lines.push_back({lineStart, k, pen / ppu});
          lineStart = k;
          // Steps back so that the loop measures this character again as the first of the new
          // line.
          --k;
        }
        pen = 0;
        lastSpace = SIZE_MAX;
        // Recompute from the new start (spaces at a line start take no width).
        continue;
      }
      pen += a;
    }
    // Trailing spaces do not count towards the width.
    size_t trimmed = end;
    float w = pen;
    while (trimmed > lineStart && cps[trimmed - 1] == ' ') {
      --trimmed;
      // Takes off exactly what the loop added for this space, kerning included.
      w -= adv(trimmed);
    }
    lines.push_back({lineStart, trimmed, std::max(0.0f, w) / ppu});
    if (end >= n) break;
    i = end + 1;
  }
  return c.result;
}

float Text::preferredWidth() const {
  float ppu = CanvasScale();
  float w = 0;
  for (const TextLine& l : Layout(-1, ppu).lines) w = std::max(w, l.width);
  // Rounded up so that text given this width still fits on its lines.
  return std::ceil(w);
}

float Text::preferredHeight(float width) const {
  Font* f = activeFont();
  if (!f) return 0;
  float ppu = CanvasScale();
  size_t lines = Layout(width, ppu).lines.size();
  return std::ceil(static_cast<float>(lines) * f->LineHeight(static_cast<float>(PixelSize(ppu))) * lineSpacing / ppu);
}

void Text::Populate(UIMeshWriter& out, const Rect& r, float ppu) {
  Font* f = activeFont();
  if (!f || text.empty() || ppu <= 0) return;
  const Lines& laid = Layout(r.width, ppu);
  const std::vector<uint32_t>& cps = laid.cps;
  const std::vector<TextLine>& lines = laid.lines;
  int px = PixelSize(ppu);
  float pxf = static_cast<float>(px);
  float lineH = f->LineHeight(pxf) * lineSpacing / ppu;
  float ascent = f->Ascent(pxf) / ppu;
  float blockH = lineH * static_cast<float>(lines.size());
  // AnchorY is 1 for upper, so top is the rectangle's top. A block of 60 in a height of 100 starts
  // 20 lower for middle and 40 lower for lower alignment.
  float top = r.yMax() - (r.height - blockH) * (1.0f - AnchorY(alignment));
  out.SetFont(&f->atlas());
  Color c = drawColor();
  const Matrix4x4& m = out.toScreen();
  // Snapping corrects x and y separately, which works only when the matrix neither rotates, skews
  // nor mirrors.
  bool axisAligned = m(0, 1) == 0 && m(1, 0) == 0 && m(0, 0) > 0 && m(1, 1) > 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const TextLine& line = lines[li];
    float baseline = top - ascent - lineH * static_cast<float>(li);
    // Drops this line and those after it once its bottom passes the rectangle by over half a unit;
    // the first line is kept however small the box.
    if (verticalOverflow == VerticalWrapMode::Truncate && baseline + ascent - lineH < r.yMin() - 0.5f && li > 0) break;
    float x = r.xMin() + (r.width - line.width) * AnchorX(alignment);
    // Put the pen on whole pixels of the target (finer than screen pixels when the interface is
    // drawn at the window's resolution) so glyph edges stay sharp.
    if (axisAligned) {
      const float k = Display::interfaceScale();
      Vector3 s = m.MultiplyPoint3x4({x, baseline, 0});
      // With k = 2, a screen x of 10.3 rounds to 10.5; the 0.2 is divided by the matrix scale to
      // return to canvas units.
      x += (std::round(s.x * k) / k - s.x) / m(0, 0);
      baseline += (std::round(s.y * k) / k - s.y) / m(1, 1);
    }
    float pen = 0;  // pixels
    for (size_t k = line.begin; k < line.end; ++k) {
      const Glyph& g = f->GetGlyph(cps[k], px);
      if (g.valid && g.w > 0) {
        // Only the drawn position is rounded. pen keeps its fraction, so rounding errors do not
        // build up along the line.
        float gx0 = x + (std::round(pen) + g.x0) / ppu, gy0 = baseline + g.y0 / ppu;
        out.RectQuad(Rect(gx0, gy0, g.w / ppu, g.h / ppu), g.uv, c);
      }
      pen += g.advance;
      if (k + 1 < line.end) pen += f->Kerning(cps[k], cps[k + 1], pxf);
    }
  }
}

}  // namespace gx
