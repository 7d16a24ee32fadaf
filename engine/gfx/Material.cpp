/*
 * Holds a material's values by property name in three maps: floats, vectors (colors included) and
 * texture slots. The constructor fills them with the shader's defaults; after that setters accept
 * any name, declared by the shader or not, and getters fall back to a neutral value. Nothing here
 * calls GL.
 */
#include "engine/gfx/Material.h"

#include <algorithm>

namespace gx {

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {
  // Without a shader the maps start empty, and the setters still work.
  if (!shader) return;
  for (const auto& p : shader->desc().properties) {
    switch (p.type) {
      case PropertyType::Float: floats_[p.name] = p.value.x; break;
      case PropertyType::Color:
      case PropertyType::Vector: vectors_[p.name] = p.value; break;
      case PropertyType::Texture: textures_[p.name] = {}; break;
    }
  }
}

void Material::SetFloat(const std::string& n, float v) { floats_[n] = v; }
float Material::GetFloat(const std::string& n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}

// Shares the map with SetVector, so under one name the later call wins and GetVector reads a color
// too.
void Material::SetColor(const std::string& n, Color c) { vectors_[n] = {c.r, c.g, c.b, c.a}; }
Color Material::GetColor(const std::string& n) const {
  Vector4 v = GetVector(n);
  return {v.x, v.y, v.z, v.w};
}
void Material::SetVector(const std::string& n, Vector4 v) { vectors_[n] = v; }
Vector4 Material::GetVector(const std::string& n) const {
  // Looks up with find, not [], which would add the name and make HasProperty true after a mere
  // read.
  auto it = vectors_.find(n);
  return it == vectors_.end() ? Vector4{} : it->second;
}

// Replaces only the picture; the slot's offset and scale stay.
void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> t) { textures_[n].texture = std::move(t); }
std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTextureOffset(const std::string& n, Vector2 o) { textures_[n].offset = o; }
void Material::SetTextureScale(const std::string& n, Vector2 s) { textures_[n].scale = s; }
Vector2 Material::GetTextureOffset(const std::string& n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}
Vector2 Material::GetTextureScale(const std::string& n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

bool Material::HasProperty(const std::string& n) const {
  if (shader && shader->FindProperty(n)) return true;
  return floats_.count(n) || vectors_.count(n) || textures_.count(n);
}

void Material::EnableKeyword(const std::string& k) {
  // Keeps each keyword once, in enabling order.
  if (!IsKeywordEnabled(k)) keywords_.push_back(k);
}
void Material::DisableKeyword(const std::string& k) {
  keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), k), keywords_.end());
}
bool Material::IsKeywordEnabled(const std::string& k) const {
  return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

int Material::effectiveRenderQueue() const {
  // A negative queue means the shader's own; 0 already counts as chosen.
  if (renderQueue >= 0) return renderQueue;
  return shader ? shader->desc().renderQueue : 2000;
}

}  // namespace gx
