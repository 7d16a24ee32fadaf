// The packaged materials: a descriptor per material under "Materials/" (high graphics level) and
// "Materials-Low/" (low level). The text format is described in docs/content-formats.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx::content {

struct MaterialFile {
  std::string name;
  std::string shader = "Gloopix/Slime";
  int queue = -1;  // -1: the shader's
  struct Value {
    std::string kind;  // "float", "color", "texture", "wrap", "keyword"
    std::string name;
    std::vector<float> numbers;
    std::string text;  // texture name, wrap mode
  };
  std::vector<Value> values;

  MaterialFile& Float(const std::string& n, float v);
  MaterialFile& ColorValue(const std::string& n, Color c);
  MaterialFile& Texture(const std::string& n, const std::string& texture);
  // "clamp" for a picture that must not repeat (the colour spot).
  MaterialFile& Wrap(const std::string& n, const std::string& mode);
  MaterialFile& Keyword(const std::string& k);
  // `textureFolder`: "Textures/" or "Textures-Low/".
  std::string Text(const std::string& textureFolder) const;
};

// Every packaged material at one level.
std::vector<MaterialFile> PackagedMaterials(bool highLevel);

}  // namespace gx::content
