/*
 * Collects transformed quads into as few draw commands as their order allows. UIMeshWriter applies
 * the matrix, alpha and clip test, then hands each surviving quad to UIBatch::Push, which extends
 * the last command or opens a new one. Only the last command is considered, because joining an
 * earlier one would change what is painted over what.
 */
#include "engine/ui/UIBatch.h"

#include "engine/ui/Font.h"

namespace gx {

void UIBatch::Push(const Texture* texture, const FontAtlas* font, const Rect* clip, const UIQuad& q) {
  bool sameClip = false;
  if (!draws.empty()) {
    const UIDrawCommand& d = draws.back();
    sameClip = clip ? (d.clipped && d.clip == *clip) : !d.clipped;
  }
  const bool overBlur = blurAt == static_cast<int>(draws.size());  // the first command over the blur
  // A command covers one unbroken run of quads with the same texture, font and clip. At the blur
  // position a new one is forced, or quads meant to lie over the blur would join a command below
  // it.
  if (draws.empty() || overBlur || !sameClip || draws.back().texture != texture || draws.back().font != font) {
    UIDrawCommand d;
    d.texture = texture;
    d.font = font;
    d.clipped = clip != nullptr;
    if (clip) d.clip = *clip;
    d.firstQuad = static_cast<int>(quads.size());
    draws.push_back(d);
  }
  quads.push_back(q);
  draws.back().quadCount++;
}

void UIMeshWriter::Quad(const Vector2 pos[4], const Vector2 uv[4], Color c) {
  c.a *= alpha_;
  if (c.a <= 0.0f) return;
  UIQuad q;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = 0; i < 4; ++i) {
    Vector3 p = m_.MultiplyPoint3x4({pos[i].x, pos[i].y, 0});
    q.pos[i] = {p.x, p.y};
    q.uv[i] = uv[i];
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Tests the box around the transformed corners, so a rotated quad just outside the clip may
  // still be kept.
  if (clip_ && !clip_->Overlaps(Rect::MinMax(x0, y0, x1, y1))) return;
  q.color = Color32::From(c);
  if (!texture_ && !font_ && !batch_.draws.empty()) {
    // Plain colour right after text: draw it with the glyph atlas's solid texel, in the same draw.
    const UIDrawCommand& last = batch_.draws.back();
    bool sameClip = clip_ ? (last.clipped && last.clip == *clip_) : !last.clipped;
    if (last.font && sameClip) {
      // With all corners on one texel the quad has a uniform colour, and the caller's coordinates
      // are not needed.
      for (Vector2& corner : q.uv) corner = last.font->solidUV();
      batch_.Push(nullptr, last.font, clip_, q);
      return;
    }
  }
  batch_.Push(texture_, font_, clip_, q);
}

void UIMeshWriter::RectQuad(const Rect& r, const Rect& uv, Color c) {
  if (r.width == 0 || r.height == 0) return;
  const Vector2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vector2 tex[4] = {
      {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  Quad(pos, tex, c);
}

void UIMeshWriter::Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc, Color col) {
  // Repeating c collapses half of the quad to zero area, so triangles can share the quad-only
  // batch.
  const Vector2 pos[4] = {a, b, c, c};
  const Vector2 tex[4] = {ua, ub, uc, uc};
  Quad(pos, tex, col);
}

}  // namespace gx
