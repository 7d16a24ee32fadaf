// Materials: a shader plus named values (floats, colours, vectors, textures with offset and
// tiling) and keywords. New materials start from the shader's defaults; copying a material gives
// a private copy whose changes never touch the original (textures are shared, not copied).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace gx {

class Material {
 public:
  std::string name;
  std::shared_ptr<Shader> shader;
  int renderQueue = -1;  // -1: the shader's

  explicit Material(std::shared_ptr<Shader> shader);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  // Any name may be set; the shader uses those it declares. Reading an unset name gives the
  // shader's default, else zero / black / none.
  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, Color c);
  Color GetColor(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 v);
  Vector4 GetVector(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  void SetTextureOffset(const std::string& name, Vector2 offset);
  void SetTextureScale(const std::string& name, Vector2 scale);
  Vector2 GetTextureOffset(const std::string& name) const;
  Vector2 GetTextureScale(const std::string& name) const;
  // True when the shader declares it or it has been set.
  bool HasProperty(const std::string& name) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  int effectiveRenderQueue() const;

  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0}, scale{1, 1};
  };
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vector4>& vectors() const { return vectors_; }
  const std::map<std::string, TextureSlot>& textures() const { return textures_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;  // colours and vectors
  std::map<std::string, TextureSlot> textures_;
  std::vector<std::string> keywords_;
};

}  // namespace gx
