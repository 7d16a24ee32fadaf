// The built-in shaders' descriptions (sources, properties, keywords). Renderer internal.
#pragma once

#include "engine/gfx/Shader.h"

namespace gx {
ShaderDesc SlimeShaderDesc();
ShaderDesc UnlitShaderDesc();
// Full-screen passes of the blur: a copy and a one-direction Gaussian.
extern const char* const kFullScreenVertex;
extern const char* const kCopyFragment;
extern const char* const kBlurFragment;
// How many lights a draw takes (the brightest first).
inline constexpr int kMaxLights = 4;
}  // namespace gx
