/*
 * Builds a material from a record in two stages: GetSlimeMaterial loads the packaged material and
 * copies it, then SetMaterialProperties writes the record over the copy, fetching pictures through
 * LoadTexture. Names pass CheckAssetName before they are joined to a folder path. The graphics
 * level is read at each call, so a material built earlier keeps the pictures chosen then.
 */
#include "game/slimes/MaterialApply.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/RecordChecks.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

namespace {
bool HighLevel() { return SlimePhysics::Graphics_Level == GraphicsLevel::High; }
}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::string& name) {
  if (name.empty() || !CheckAssetName(name, "texture")) return nullptr;
  // Below the high level a missing low picture falls through to the full one, so a texture need
  // not exist in both folders.
  if (!HighLevel())
    if (auto low = Assets::Load<Texture2D>(std::string(SlimeStorage::TEXTURE_LOW_PATH) + name)) return low;
  return Assets::Load<Texture2D>(std::string(SlimeStorage::TEXTURE_PATH) + name);
}

void ApplyKeyword(Material& material, const std::string& keyword, bool on) {
  if (on)
    material.EnableKeyword(keyword);
  else
    material.DisableKeyword(keyword);
}

std::shared_ptr<Material> GetSlimeMaterial(const MaterialProperties& props) {
  if (props.NameOfMaterial.empty() || !CheckAssetName(props.NameOfMaterial, "material")) return nullptr;
  const std::string prefix(SlimeStorage::MATERIAL_PATH(HighLevel()));
  auto packaged = Assets::Load<Material>(prefix + props.NameOfMaterial);
  if (!packaged) {
    Log::Warning("Unable to load material: " + prefix + props.NameOfMaterial);
    return nullptr;
  }
  // Writes go to a copy, which leaves the packaged object unchanged for whoever else holds it.
  auto copy = std::make_shared<Material>(*packaged);
  SetMaterialProperties(props, *copy);
  return copy;
}

void SetMaterialProperties(const MaterialProperties& p, Material& m) {
  m.SetColor(p.Color);
  m.SetColor("_EmisColor", p.Color);
  // An empty or refused name still passes null here; the slot is not skipped in favour of the
  // packaged texture.
  m.SetMainTexture(LoadTexture(p.PrimaryTextureAlbedo));
  m.SetTexture("_BumpMap", LoadTexture(p.NormalTexture));
  m.SetTexture("_OcclusionMap", LoadTexture(p.AmbientOcclusionTexture));
  m.SetTexture("_ParallaxMap", LoadTexture(p.HeightTexture));
  m.SetTexture("_DetailAlbedoMap", LoadTexture(p.DetailTextureAlbedo));
  auto detailNormal = LoadTexture(p.DetailNormalTexture);
  m.SetTexture("_DetailNormalMap", detailNormal);
  auto metallic = LoadTexture(p.MetallicTexture);
  m.SetTexture("_MetallicGlossMap", metallic);
  // The keyword follows the texture that really loaded, not the name: a named picture that is
  // missing turns it off.
  ApplyKeyword(m, "_METALLICGLOSSMAP", metallic != nullptr);
  m.SetFloat("_Metallic", p.MetallicAmount);
  m.SetFloat("_Shininess", p.Smoothness);
  m.SetFloat("_GlossMapScale", p.Smoothness);
  m.SetFloat("_Glossiness", p.SmoothnessMetallic);
  m.SetFloat("_BumpScale", p.NormalMapScale);
  m.SetFloat("_DetailNormalMapScale", p.DetailNormalMapScale);
  m.SetFloat("_Parallax", p.HeightMapAmount);
  m.SetFloat("_OcclusionStrength", p.AOAmount);
  m.SetMainTextureOffset({p.TextureOffset.x, p.TextureOffset.y});
  m.SetMainTextureScale({p.TextureScale.x, p.TextureScale.y});
  ApplyKeyword(m, "_DETAIL_MULX2", detailNormal != nullptr);
  ApplyKeyword(m, "_EMISSION", p.EmissionExists);
  m.SetColor("_EmissionColor", p.EmissiveColor);
}

}  // namespace gx
