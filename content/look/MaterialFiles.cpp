#include "content/look/MaterialFiles.h"

#include <cstdio>

namespace gx::content {

MaterialFile& MaterialFile::Float(const std::string& n, float v) {
  values.push_back({"float", n, {v}, ""});
  return *this;
}

MaterialFile& MaterialFile::ColorValue(const std::string& n, Color c) {
  values.push_back({"color", n, {c.r, c.g, c.b, c.a}, ""});
  return *this;
}

MaterialFile& MaterialFile::Texture(const std::string& n, const std::string& texture) {
  // A later setting of the same slot replaces the earlier one.
  std::erase_if(values, [&](const Value& v) { return v.kind == "texture" && v.name == n; });
  values.push_back({"texture", n, {}, texture});
  return *this;
}

MaterialFile& MaterialFile::Wrap(const std::string& n, const std::string& mode) {
  values.push_back({"wrap", n, {}, mode});
  return *this;
}

MaterialFile& MaterialFile::Keyword(const std::string& k) {
  values.push_back({"keyword", k, {}, ""});
  return *this;
}

std::string MaterialFile::Text(const std::string& textureFolder) const {
  std::string t = "# Gloopix material\nshader " + shader + "\n";
  if (queue >= 0) t += "queue " + std::to_string(queue) + "\n";
  for (const Value& v : values) {
    t += v.kind + " " + v.name;
    for (float f : v.numbers) {
      char buf[32];
      std::snprintf(buf, sizeof buf, " %g", double(f));
      t += buf;
    }
    if (!v.text.empty()) t += " " + (v.kind == "texture" ? textureFolder + v.text : v.text);
    t += "\n";
  }
  return t;
}

std::vector<MaterialFile> PackagedMaterials(bool high) {
  // Records override colours, textures and the gloss values; these are the starting points and the
  // settings records do not carry (shader, queue, keywords of the look, wrap of the spot texture).
  // The low level skips parallax and detail maps and uses softer gloss.
  auto slime = [&](const char* name) {
    MaterialFile m;
    m.name = name;
    m.Float("_Glossiness", high ? 0.85f : 0.7f).Float("_GlossMapScale", 1).Float("_Shininess", high ? 0.92f : 0.6f);
    m.Float("_BumpScale", 0.6f).Float("_Parallax", high ? 0.02f : 0.0f).Float("_OcclusionStrength", high ? 1.0f : 0.5f);
    m.ColorValue("_Color", Color(1, 1, 1, 1));
    m.Texture("_MainTex", "Jelly").Texture("_BumpMap", "Bumps_Normal");
    if (high)
      m.Texture("_DetailNormalMap", "Grain_Normal").Float("_DetailNormalMapScale", 0.3f).Keyword("_DETAIL_MULX2");
    return m;
  };
  std::vector<MaterialFile> all;
  all.push_back(slime("Slime"));
  MaterialFile clear = slime("SlimeClear");
  // See-through: drawn after the opaque things (the bowl's floor comes before both) so they show.
  clear.queue = 3000;
  clear.Keyword("_ALPHAPREMULTIPLY_ON");
  clear.Texture("_MainTex", "Clear")
      .Texture("_BumpMap", "Dimples_Normal")
      .ColorValue("_Color", Color(0.85f, 0.95f, 1, 0.45f));
  all.push_back(clear);
  MaterialFile glow = slime("SlimeGlow");
  glow.ColorValue("_EmissionColor", Color(0.3f, 0.3f, 0.3f, 1)).Keyword("_EMISSION");
  all.push_back(glow);
  MaterialFile metal = slime("SlimeMetal");
  metal.Float("_Metallic", 0.6f).Float("_Glossiness", 0.9f);
  all.push_back(metal);
  MaterialFile painting = slime("Painting");
  painting.Texture("_MainTex", "PaintCanvas").Texture("_BumpMap", "Canvas_Normal").Float("_BumpScale", 0.3f);
  all.push_back(painting);
  MaterialFile camera = slime("Camera");
  camera.Texture("_MainTex", "CameraPlaceholder");
  all.push_back(camera);

  // The colour stage's spot: an unlit, see-through disc drawn over the slime; clamped so that only
  // one spot shows however the stage scales and shifts the texture. In the slime's own queue it is
  // drawn right after the slime (same distance, later in the list) and under the bowl's lip, which
  // hides the sheet's corners when the spot grows past the rim.
  MaterialFile spot;
  spot.name = "Spot";
  spot.shader = "Gloopix/Unlit";
  spot.queue = 3000;
  spot.ColorValue("_Color", Color(1, 1, 1, 0.6f)).Texture("_MainTex", "Spot").Wrap("_MainTex", "clamp");
  all.push_back(spot);

  // A second material some slimes draw over their first: glints added on top of the surface.
  MaterialFile sparkle;
  sparkle.name = "Sparkle";
  sparkle.shader = "Gloopix/Unlit";
  sparkle.ColorValue("_Color", Color(1, 1, 1, 1)).Texture("_MainTex", "Sparkles").Keyword("_ADDITIVE");
  all.push_back(sparkle);

  auto piece = [&](const char* name, float metallic, float gloss) {
    MaterialFile m;
    m.name = name;
    m.Float("_Metallic", metallic)
        .Float("_Glossiness", gloss)
        .Float("_GlossMapScale", 1)
        .Float("_Shininess", high ? gloss : gloss * 0.7f);
    m.ColorValue("_Color", Color(1, 1, 1, 1));
    return m;
  };
  all.push_back(piece("Decoration", 0, 0.85f));
  MaterialFile coin = piece("Coin", 0.95f, 0.85f);
  coin.ColorValue("_Color", Color(1.0f, 0.78f, 0.2f, 1))
      .ColorValue("_EmissionColor", Color(0.4f, 0.3f, 0.05f, 1))
      .Keyword("_EMISSION");
  all.push_back(coin);
  MaterialFile gem = piece("Gem", 0.4f, 0.98f);
  gem.ColorValue("_Color", Color(0.35f, 0.85f, 1.0f, 1))
      .ColorValue("_EmissionColor", Color(0.1f, 0.3f, 0.45f, 1))
      .Keyword("_EMISSION");
  all.push_back(gem);
  return all;
}

}  // namespace gx::content
