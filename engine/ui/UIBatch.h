// What the interface draws in one frame, in draw order: quads (four corners in screen pixels with
// texture coordinates and a colour) grouped into draw commands that share a texture and a clip
// rectangle. Building it is plain logic; the renderer pass turns each command into GL draws.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gx {

class Texture;
class FontAtlas;

struct UIQuad {
  Vector2 pos[4];  // bottom left, top left, top right, bottom right (any shape; a triangle repeats a corner)
  Vector2 uv[4];
  Color32 color;
};

struct UIDrawCommand {
  const Texture* texture = nullptr;  // null with no font: plain colour
  const FontAtlas* font = nullptr;   // glyph coverage atlas (the colour's alpha is multiplied by it);
                                     // plain-colour quads after text use its solid texel
  bool clipped = false;
  Rect clip;  // screen pixels, origin bottom left
  int firstQuad = 0;
  int quadCount = 0;
};

struct UIBatch {
  std::vector<UIQuad> quads;
  std::vector<UIDrawCommand> draws;
  // The first command drawn over the interface blur, or -1: the blur lies under the whole batch.
  int blurAt = -1;

  void Clear() {
    quads.clear();
    draws.clear();
    blurAt = -1;
  }
  // What is pushed from now on is drawn over the blur (the first mark counts).
  void MarkBlur() {
    if (blurAt < 0) blurAt = static_cast<int>(draws.size());
  }
  // Appends a quad, starting a new command when the texture or the clip changes.
  void Push(const Texture* texture, const FontAtlas* font, const Rect* clip, const UIQuad& q);
};

// Writes one element's quads: positions in the element's local space, transformed to the screen,
// coloured with the element's colour times the opacity of its groups, culled against the clip.
class UIMeshWriter {
 public:
  UIMeshWriter(UIBatch& batch, const Matrix4x4& toScreen, float alpha, const Rect* clip)
      : batch_(batch), m_(toScreen), alpha_(alpha), clip_(clip) {}
  void SetTexture(const Texture* t) { texture_ = t, font_ = nullptr; }
  void SetFont(const FontAtlas* f) { font_ = f, texture_ = nullptr; }
  void Quad(const Vector2 pos[4], const Vector2 uv[4], Color c);
  void RectQuad(const Rect& pos, const Rect& uv, Color c);
  void Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc, Color col);
  const Matrix4x4& toScreen() const { return m_; }

 private:
  UIBatch& batch_;
  Matrix4x4 m_;
  float alpha_;
  const Rect* clip_;
  const Texture* texture_ = nullptr;
  const FontAtlas* font_ = nullptr;
};

}  // namespace gx
