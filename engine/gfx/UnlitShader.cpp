// Unlit, transparent: texture × colour × vertex colour, alpha blended (or added with _ADDITIVE).
// For the colour spot, the bowl's glow and interface pictures. Also the full-screen passes.
#include "engine/gfx/ShaderSources.h"

namespace gx {
namespace {

// The text starts right after the parenthesis because GLSL ES wants #version on the very first
// line. _MainTex_ST scales by xy, then shifts by zw: (2, 2, 0.5, 0) takes uv (0.25, 0.25) to (1,
// 0.5).
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 _MainTex_ST;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
}
)";

// With _ADDITIVE the colour is weighted by alpha here: 0.8 at alpha 0.5 goes out as 0.4, and alpha
// itself is unchanged.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUV) * _Color * vColor;
#ifdef _ADDITIVE
  c.rgb *= c.a;
#endif
  fragColor = c;
}
)";

}  // namespace

// Needs no vertex attributes, just a draw of three vertices. IDs 0, 1 and 2 give p = (0,0), (2,0),
// (0,2), so corners (-1,-1), (3,-1), (-1,3); the visible part has uv from 0 to 1.
const char* const kFullScreenVertex = R"(#version 300 es
out vec2 vUV;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
uniform sampler2D uSource;
uniform float uMix;       // 0: source, 1: blurred
uniform sampler2D uBlurred;
out vec4 fragColor;
void main() {
  fragColor = mix(texture(uSource, vUV), texture(uBlurred, vUV), uMix);
}
)";

// The weights add up to 1, which keeps brightness. The fractional offsets fall between two texels,
// so the source needs linear filtering. One pass blurs along uStep only; a round blur takes a pass
// per axis.
const char* const kBlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uStep;  // one tap's offset in uv
out vec4 fragColor;
void main() {
  // 9 taps of a Gaussian through 5 bilinear fetches.
  vec4 c = texture(uSource, vUV) * 0.2270270270;
  c += (texture(uSource, vUV + uStep * 1.3846153846) + texture(uSource, vUV - uStep * 1.3846153846)) * 0.3162162162;
  c += (texture(uSource, vUV + uStep * 3.2307692308) + texture(uSource, vUV - uStep * 3.2307692308)) * 0.0702702703;
  fragColor = c;
}
)";

ShaderDesc UnlitShaderDesc() {
  ShaderDesc d;
  d.name = "Gloopix/Unlit";
  d.vertex = kVertex;
  d.fragment = kFragment;
  d.properties = {{"_Color", PropertyType::Color, {1, 1, 1, 1}, ""}, {"_MainTex", PropertyType::Texture, {}, "white"}};
  d.keywords = {"_ADDITIVE"};
  d.renderQueue = 3000;
  d.blend = BlendMode::Alpha;
  // What is drawn later behind a see-through surface must not be hidden by its depth.
  d.depthWrite = false;
  d.cull = false;
  return d;
}

}  // namespace gx
