// Shaders: GLSL ES 3.00 programs with named properties (their defaults fill new materials) and
// keywords. Each set of enabled keywords compiles its own variant on first use (the keywords
// become #defines). The built-in shaders are found by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

enum class PropertyType { Float, Color, Vector, Texture };

struct ShaderProperty {
  std::string name;
  PropertyType type = PropertyType::Float;
  Vector4 value;                  // default of a float (x), colour or vector
  std::string texture = "white";  // default texture: "white" or "bump"
};

// Premultiplied: the colour already carries its alpha (ONE, ONE_MINUS_SRC_ALPHA); a material picks
// it with the keyword "_ALPHAPREMULTIPLY_ON" when its shader knows that keyword.
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };

struct ShaderDesc {
  std::string name;
  const char* vertex = nullptr;
  const char* fragment = nullptr;
  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;  // the ones the source reacts to
  int renderQueue = 2000;             // opaque 2000, transparent 3000: drawn in this order
  BlendMode blend = BlendMode::Opaque;
  bool depthWrite = true;
  bool cull = true;  // back faces culled
};

class Shader {
 public:
  explicit Shader(ShaderDesc desc);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // "Gloopix/Slime" (the glossy jelly), "Gloopix/Unlit" (unlit, transparent); null (and a warning) for others.
  static std::shared_ptr<Shader> Find(const std::string& name);

  const std::string& name() const { return desc_.name; }
  const ShaderDesc& desc() const { return desc_; }
  const ShaderProperty* FindProperty(const std::string& name) const;
  bool HasKeyword(const std::string& keyword) const;

  // Renderer use: the variant's program, compiled on demand; 0 when it does not compile or there is no device.
  struct Variant {
    unsigned program = 0;
    std::map<std::string, int> uniforms;
    int Location(const std::string& name) const {
      auto it = uniforms.find(name);
      return it == uniforms.end() ? -1 : it->second;
    }
  };
  const Variant* Use(const std::vector<std::string>& enabledKeywords);

 private:
  ShaderDesc desc_;
  unsigned generation_ = 0;
  std::map<std::string, Variant> variants_;  // by the sorted known keywords, joined
};

// Compiles and links one program (used by the built-in passes too); 0 and an error line on failure.
unsigned CompileProgram(const std::string& name, const std::string& vertex, const std::string& fragment);

}  // namespace gx
