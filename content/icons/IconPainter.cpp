#include "content/icons/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/ui/Draw.h"

namespace gx::content {

namespace {

Color Albedo(const MaterialLook& look, const std::map<std::string, Image>& textures, float u, float v) {
  Color c = look.color;
  auto it = textures.find(look.albedo);
  if (it != textures.end()) {
    // The icon shows the middle two thirds of the sheet, as the bowl does.
    Color t = it->second.Sample((0.15f + 0.7f * u) * look.tiling.x + look.offset.x,
                                (0.15f + 0.7f * v) * look.tiling.y + look.offset.y);
    c = Color(t.r * c.r, t.g * c.g, t.b * c.b, c.a);
  }
  return c;
}

// The surface's own ripples from its normal map, as an offset to the dome's normal.
Vector2 Ripple(const MaterialLook& look, const std::map<std::string, Image>& textures, float u, float v) {
  auto it = textures.find(look.normal);
  if (it == textures.end()) return {0, 0};
  Color n = it->second.Sample((0.15f + 0.7f * u) * look.tiling.x + look.offset.x,
                              (0.15f + 0.7f * v) * look.tiling.y + look.offset.y);
  float k = 1.2f * std::max(0.3f, look.normalScale);
  return {(n.r - 0.5f) * k, (n.g - 0.5f) * k};
}

Vector3 Normalized(Vector3 v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return Vector3(v.x / l, v.y / l, v.z / l);
}

}  // namespace

Image PaintIcon(const SlimeRecipe& r, const std::map<std::string, Image>& textures) {
  const int n = IconSize;
  Image img(n, n);
  const float cx = 0.5f, cy = 0.52f, bowl = 0.46f, slimeR = 0.385f;
  MaterialLook m = r.primary;
  // Creation bases other than water are tinted by the creation flow; show them that way.
  if (!r.name.empty() && r.name[0] == ']' && r.name != "]Water") {
    Color tint = Color::HSVToRGB(0.63f, 0.4f, 1.0f);
    m.color = Color(m.color.r * tint.r, m.color.g * tint.g, m.color.b * tint.b, m.color.a);
  }
  Vector3 light = Normalized(Vector3(-0.45f, 0.6f, 0.65f));
  bool glows = m.emissionOn;
  Color emission = r.blinkEmissive.on ? r.blinkEmissiveColor : m.emission;
  Rng rng(Hash(uint32_t(r.name.size()) * 7919u + uint32_t(r.name[0]) * 31u + uint32_t(r.name.back())));

  // Decoration pieces scattered on the slime, as discs of their material's colour.
  struct Dot {
    float x, y, size, angle;
    Color color;
  };
  std::vector<Dot> dots;
  if (!r.decoration.empty() && !r.decorationMaterials.empty()) {
    int count = std::min(r.decorationCount, 30);
    for (int i = 0; i < count; ++i) {
      float a = rng.Range(0, 6.2831853f), d = std::sqrt(rng.Unit()) * slimeR * 0.8f;
      dots.push_back({cx + d * std::cos(a), cy + d * std::sin(a) * 0.9f,
                      std::clamp(r.decorationScale, 0.1f, 0.5f) * 0.11f, rng.Range(0, 3.14159265f),
                      r.decorationMaterials[size_t(i) % r.decorationMaterials.size()].color});
    }
  }

  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (float(x) + 0.5f) / n, v = (float(y) + 0.5f) / n;
      // Background: a soft lilac card with a vignette.
      float vig = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.45f) * (v - 0.45f));
      Color c = Mix(Hex(0xf6f0ff), Hex(0xd9ccf2), Smooth(0.2f, 0.8f, vig));
      float dx = (u - cx) / bowl, dy = (v - cy) / bowl;
      float d = std::sqrt(dx * dx + dy * dy);
      // Shadow under the bowl.
      float sh = std::sqrt(dx * dx + (dy - 0.12f) * (dy - 0.12f) * 3);
      c = Mix(c, Hex(0x9a88c0), 0.35f * (1 - Smooth(0.85f, 1.15f, sh)));
      if (d < 1.0f) {
        // Glass bowl seen from above: a thick lavender rim, lit on the upper left.
        float rim = Smooth(0.80f, 0.86f, d);
        Color glass = Mix(Hex(0xe9e1fb), Hex(0xb9a8e6), Smooth(0.86f, 1.0f, d));
        float lit = std::max(0.0f, -(dx * 0.6f + dy * 0.8f) / std::max(d, 1e-3f));
        glass = Mix(glass, Hex(0xffffff), 0.6f * lit * Smooth(0.88f, 0.93f, d) * (1 - Smooth(0.95f, 0.99f, d)));
        c = Mix(Mix(c, Hex(0xf3eefc), 0.8f), glass, rim);
      }
      float sx = (u - cx) / slimeR, sy = (v - cy) / slimeR;
      float sd = std::sqrt(sx * sx + sy * sy);
      if (sd < 1.0f) {
        // The slime: a low dome, so it shades like a soft mound in the bowl.
        // A low mound: steep only near the bowl's wall, with the surface's own ripples.
        float slope = 0.25f + 0.9f * std::pow(sd, 6.0f);
        Vector2 rp = Ripple(m, textures, u, v);
        Vector3 nrm = Normalized(Vector3(sx * slope + rp.x, -sy * slope + rp.y, 1));
        Color a = Albedo(m, textures, u, v);
        float diffuse = 0.55f + 0.5f * std::max(0.0f, nrm.x * light.x + nrm.y * light.y + nrm.z * light.z);
        Color s = Color(a.r * diffuse, a.g * diffuse, a.b * diffuse, 1);
        s = s * Color(r.lightColor.r, r.lightColor.g, r.lightColor.b, 1);
        if (glows) s = s + Color(emission.r, emission.g, emission.b, 0) * 0.5f;
        if (r.secondary) {
          // A second material is drawn over the first; the sparkle overlay adds its glints.
          Color g = Albedo(*r.secondary, textures, u, v);
          s = s + Color(g.r, g.g, g.b, 0) * 0.8f;
        }
        // See-through slimes let the bowl show.
        float alpha = std::clamp(a.a, 0.35f, 1.0f);
        s = Mix(c, s, alpha);
        for (const Dot& dot : dots) {
          float ddx = u - dot.x, ddy = v - dot.y, dd = std::sqrt(ddx * ddx + ddy * ddy);
          if (dd > dot.size * 1.3f) continue;
          // The piece's outline in pixels, by its template's shape.
          float px = ddx * n, py = ddy * n, size = dot.size * n;
          float ca = std::cos(dot.angle), sa = std::sin(dot.angle);
          float rx = px * ca - py * sa, ry = px * sa + py * ca;
          float sdf;
          if (r.decoration == "Star")
            sdf = StarSdf(px, py, 0, 0, size * 1.3f, 0.45f, 5);
          else if (r.decoration == "Heart")
            sdf = HeartSdf(px, py, 0, -size * 0.1f, size * 2.2f);
          else if (r.decoration == "Capsule")
            sdf = RoundRectSdf(rx, ry, 0, 0, size * 1.2f, size * 0.35f, size * 0.35f);
          else if (r.decoration == "Gem")
            sdf = (std::fabs(rx) + std::fabs(ry)) * 0.7071f - size * 0.8f;
          else if (r.decoration == "Disc")
            sdf = RoundRectSdf(rx, ry, 0, 0, size * 0.8f, size * 0.5f, size * 0.45f);
          else
            sdf = dd * n - size * 0.9f;
          float cover = std::clamp(0.5f - sdf, 0.0f, 1.0f);
          if (cover <= 0) continue;
          float shade = 0.8f + 0.3f * (1 - dd / dot.size) - 0.25f * ddy / dot.size;
          Color piece = dot.color * shade;
          s = Mix(s, Color(piece.r, piece.g, piece.b, 1), cover);
          s.a = 1;
        }
        // Gloss: a sharp highlight where the light reflects, broader for less glossy slimes.
        Vector3 h = Normalized(Vector3(light.x, light.y, light.z + 1));
        float specular = std::pow(std::max(0.0f, nrm.x * h.x + nrm.y * h.y + nrm.z * h.z), 30 + 200 * m.smoothness);
        s = s + Color(1, 1, 1, 0) * (specular * (0.5f + 0.9f * m.glossiness));
        // A softer second light from the lower right, as in the bowl scene.
        Vector3 h2 = Normalized(Vector3(0.5f, -0.55f, 1.6f));
        float spec2 = std::pow(std::max(0.0f, nrm.x * h2.x + nrm.y * h2.y + nrm.z * h2.z), 60 + 200 * m.smoothness);
        s = s + Color(1, 1, 1, 0) * (0.35f * spec2 * m.glossiness);
        // The slime meets the bowl in a thin dark line.
        float edge = Smooth(0.95f, 1.0f, sd);
        c = Mix(s, c * 0.85f, edge);
        c.a = 1;
      }
      c.a = 1;
      img.at(x, y) = c;
    }
  return img;
}

}  // namespace gx::content
