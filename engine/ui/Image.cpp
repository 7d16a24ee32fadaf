#include "engine/ui/Image.h"

#include <vector>

#include "engine/gfx/Texture.h"

namespace gx {

namespace {
// Maps a local point of `r` to the matching point of the uv rectangle.
Vector2 UVAt(const Rect& r, const Rect& uv, Vector2 p) {
  float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

Rect FitAspect(const Rect& r, float aspect) {
  if (aspect <= 0 || r.height <= 0) return r;
  float ra = r.width / r.height;
  if (ra > aspect) {
    float w = r.height * aspect;
    return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
  }
  float h = r.width / aspect;
  return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
}
}  // namespace

void Image::Populate(UIMeshWriter& out, const Rect& rIn, float) {
  out.SetTexture(sprite ? sprite->texture.get() : nullptr);
  Color c = drawColor();
  Rect r = rIn;
  if (preserveAspect && sprite && sprite->rect.height > 0 && type != Type::Sliced)
    r = FitAspect(r, sprite->rect.width / sprite->rect.height);
  switch (type) {
    case Type::Sliced:
      if (sprite && (sprite->border.x + sprite->border.y + sprite->border.z + sprite->border.w) > 0) {
        Sliced(out, r, c);
        return;
      }
      break;
    case Type::Filled: Filled(out, r, c); return;
    case Type::Simple: break;
  }
  out.RectQuad(r, sprite ? sprite->uvRect() : Rect(0, 0, 1, 1), c);
}

void Image::Sliced(UIMeshWriter& out, const Rect& r, Color c) const {
  const Sprite& s = *sprite;
  float k = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
  float l = s.border.x * k, b = s.border.y * k, rt = s.border.z * k, t = s.border.w * k;
  // Borders wider than the rectangle shrink in proportion, so small buttons stay round.
  if (l + rt > r.width && l + rt > 0) {
    float f = r.width / (l + rt);
    l *= f, rt *= f;
  }
  if (b + t > r.height && b + t > 0) {
    float f = r.height / (b + t);
    b *= f, t *= f;
  }
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
  float tw = static_cast<float>(s.textureWidth), th = static_cast<float>(s.textureHeight);
  float us[4] = {s.rect.xMin() / tw, (s.rect.xMin() + s.border.x) / tw, (s.rect.xMax() - s.border.z) / tw,
                 s.rect.xMax() / tw};
  float vs[4] = {s.rect.yMin() / th, (s.rect.yMin() + s.border.y) / th, (s.rect.yMax() - s.border.w) / th,
                 s.rect.yMax() / th};
  // The middle band repeats along its length, so one line of it serves. Squeezed shorter than the
  // sprite's own middle, the band would otherwise be sampled from a smaller mip level, which mixes
  // in the transparent surroundings and leaves a dark smudge at the edges.
  float mu[2] = {us[1], us[2]}, mv[2] = {vs[1], vs[2]};
  if (xs[2] - xs[1] < (s.rect.width - s.border.x - s.border.z) * k) mu[0] = mu[1] = (us[1] + us[2]) * 0.5f;
  if (ys[2] - ys[1] < (s.rect.height - s.border.y - s.border.w) * k) mv[0] = mv[1] = (vs[1] + vs[2]) * 0.5f;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const float u0 = i == 1 ? mu[0] : us[i], u1 = i == 1 ? mu[1] : us[i + 1];
      const float v0 = j == 1 ? mv[0] : vs[j], v1 = j == 1 ? mv[1] : vs[j + 1];
      out.RectQuad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), Rect::MinMax(u0, v0, u1, v1), c);
    }
}

void Image::Filled(UIMeshWriter& out, const Rect& r, Color c) const {
  Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
  float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * amount;
      if (fillOrigin == OriginRight) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * amount;
      if (fillOrigin == OriginTop) part.y = r.yMax() - part.height;
    }
    Rect puv = Rect::MinMax(UVAt(r, uv, part.position()).x, UVAt(r, uv, part.position()).y,
                            UVAt(r, uv, {part.xMax(), part.yMax()}).x, UVAt(r, uv, {part.xMax(), part.yMax()}).y);
    out.RectQuad(part, puv, c);
    return;
  }
  // Radial: a fan from the centre over the swept angle, cut by the rectangle's edges.
  Vector2 centre = r.center();
  static constexpr float kStartAngle[4] = {-90, 0, 90, 180};  // degrees, counter-clockwise from +x
  float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
  float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
  // Points on the rectangle's outline at a given angle.
  auto edgePoint = [&](float deg) {
    float a = deg * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : INFINITY;
    float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : INFINITY;
    return centre + d * std::min(tx, ty);
  };
  std::vector<float> angles{start};
  // Corners lie at these angles from the centre; include those inside the sweep so edges stay straight.
  float cornerAngles[4] = {std::atan2(r.height, r.width) * Mathf::Rad2Deg, 0, 0, 0};
  cornerAngles[1] = 180 - cornerAngles[0], cornerAngles[2] = 180 + cornerAngles[0],
  cornerAngles[3] = 360 - cornerAngles[0];
  std::vector<float> inside;
  for (float ca : cornerAngles) {
    for (float k = -720; k <= 720; k += 360) {
      float a = ca + k;
      float rel = (a - start) / sweep;
      if (rel > 0 && rel < 1) inside.push_back(a);
    }
  }
  std::sort(inside.begin(), inside.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  angles.insert(angles.end(), inside.begin(), inside.end());
  angles.push_back(start + sweep);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
    out.Triangle(centre, a, b, UVAt(r, uv, centre), UVAt(r, uv, a), UVAt(r, uv, b), c);
  }
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeWithCurrentAnchors(0, sprite->rect.width);
  rt->SetSizeWithCurrentAnchors(1, sprite->rect.height);
}

void RawImage::Populate(UIMeshWriter& out, const Rect& r, float) {
  out.SetTexture(texture.get());
  out.RectQuad(r, uvRect, drawColor());
}

}  // namespace gx

namespace gx {
float RawImage::preferredWidth() const { return texture ? static_cast<float>(texture->width()) * uvRect.width : -1; }
float RawImage::preferredHeight(float) const {
  return texture ? static_cast<float>(texture->height()) * uvRect.height : -1;
}
}  // namespace gx
