// A text label: UTF-8 text in a TrueType font at a size in canvas units, aligned in its rectangle,
// wrapped at word boundaries (or left to overflow), coloured by `color`. Newlines break lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace gx {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLine {
  size_t begin = 0, end = 0;  // code point range, end exclusive (trailing spaces excluded)
  float width = 0;            // canvas units
};

class Text : public ComponentOf<Text, Graphic> {
 public:
  Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

  std::string text;
  std::shared_ptr<Font> font;  // null: the default font
  float fontSize = 40;         // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1;

  void Populate(UIMeshWriter& out, const Rect& r, float pixelsPerUnit) override;
  float preferredWidth() const override;
  float preferredHeight(float width) const override;

  // Lines for a given width in canvas units (negative: no wrapping), with the decoded text.
  struct Lines {
    std::vector<uint32_t> cps;
    std::vector<TextLine> lines;
  };
  const Lines& Layout(float width, float pixelsPerUnit) const;
  Font* activeFont() const;

 private:
  // The last layout, reused while nothing that shapes it changes (layouts measure text often).
  struct Cache {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0, width = 0, ppu = 0;
    HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    bool valid = false;
    Lines result;
  };
  mutable Cache cache_[2];  // [0] the drawn width, [1] unwrapped (preferred width)

  float CanvasScale() const;
  int PixelSize(float pixelsPerUnit) const;
};

}  // namespace gx
