// Shared surface maps that many slimes reuse: soft jelly bumps, bubble dimples and a fine detail
// grain (normal, height and occlusion), plus the painting slime's normal map that the paint fades
// towards.
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

// Broad, soft swells: finer octaves read as crumpled film under the wet highlight.
float Bumps(float u, float v) { return 0.5f + 0.5f * Fbm(u, v, 4, 3, 601, 0.4f); }

float Dimples(float u, float v) {
  Cells c = Worley(u, v, 10, 611, 0.85f);
  float r = 0.3f + 0.15f * float(c.id % 50) / 50.0f;
  float d = c.f1 / r;
  return d < 1 ? 0.5f + 0.5f * d * d : 1.0f;
}

float Grain(float u, float v) { return 0.5f + 0.5f * Fbm(u, v, 32, 3, 621); }

// A soft paper grain. No regular weave: a grid of bumps this fine shows as a dotted screen over
// the whole slime.
float Canvas(float u, float v) { return 0.5f + 0.5f * Fbm(u, v, 8, 3, 631); }

TextureRecipe Derived(std::string name, float (*h)(float, float), TextureKind kind, float strength) {
  return {std::move(name), kind, [h, kind, strength](int size) {
            Image height = Field(size, h);
            if (kind == TextureKind::Normal) return NormalFromHeight(height, strength * float(size) / 512.0f);
            if (strength > 0) return OcclusionFromHeight(height, std::max(1, size / 64), strength);
            return height;
          }};
}

}  // namespace

void AddSurfaceTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Derived("Bumps_Normal", Bumps, TextureKind::Normal, 4));
  out.push_back(Derived("Bumps_Height", Bumps, TextureKind::Gray, 0));
  out.push_back(Derived("Dimples_Normal", Dimples, TextureKind::Normal, 10));
  out.push_back(Derived("Dimples_Occlusion", Dimples, TextureKind::Gray, 3));
  out.push_back(Derived("Grain_Normal", Grain, TextureKind::Normal, 5));
  out.push_back(Derived("Canvas_Normal", Canvas, TextureKind::Normal, 3));
  out.push_back(Derived(
      "Craters_Normal",
      [](float u, float v) {
        Cells c = Worley(u, v, 5, 101, 0.8f);
        float r = 0.25f + 0.2f * float(c.id % 97) / 97.0f;
        float bowl = c.f1 < r ? -(1 - (c.f1 / r) * (c.f1 / r)) : 0;
        return 0.5f + 0.35f * bowl + 0.25f * std::exp(-std::pow((c.f1 - r) / 0.06f, 2.0f));
      },
      TextureKind::Normal, 14));
}

}  // namespace gx::content
