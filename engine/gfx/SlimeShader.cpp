// The slime's glossy jelly: a physically based metal/roughness base (GGX, Schlick Fresnel) with a
// wet clear coat on top, soft wrap lighting and a coloured glow through the jelly, and reflections
// of a studio environment so the surface reads as wet even between the lights. Colours are given
// in gamma space and lit in linear space.
//   base smoothness: _Glossiness, or the metallic map's alpha × _GlossMapScale (_METALLICGLOSSMAP)
//   coat: smoothness _Shininess, strength _GlossMapScale (so pulsing _GlossMapScale pulses the wetness)
//   _EmisColor tints the light scattered inside the jelly; _EMISSION adds _EmissionColor
//   _DETAIL_MULX2: albedo × detail albedo × 2 and the detail normal on top of the normal map
//   _ALPHAPREMULTIPLY_ON: see-through like glass. The body (diffuse, ambient, scatter) covers alpha of
//     what lies behind, reflections and highlights are added at full strength; premultiplied output,
//     blended ONE / ONE_MINUS_SRC_ALPHA. Without it the output is the opaque look, alpha as given.
#include "engine/gfx/ShaderSources.h"

namespace gx {
namespace {

// #version directly follows the opening parenthesis because GLSL ES 3.00 accepts nothing before
// it, and WithDefines inserts after that first line. Normals take the inverse transpose of the
// model so they stay perpendicular under uneven scale: with x doubled, normal (1, 1, 0) becomes
// (0.5, 1, 0) and the surface direction (1, -1, 0) becomes (2, -1, 0), whose dot product is still
// 0. Tangents lie in the surface and so take the model itself. Without mesh tangents the object's
// x and y axes are passed on; with them vBitangent stays zero, as the fragment stage builds it
// from aTangent.w.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 aColor;
layout(location = 6) in mat4 aInstanceModel;  // 6 .. 9, one a piece when uInstanced
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform bool uInstanced;
uniform mat4 uViewProj;
uniform vec4 _MainTex_ST;
uniform vec4 _DetailAlbedoMap_ST;
uniform float uHasTangents;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vTangent;
out vec3 vBitangent;
out vec2 vUV;
out vec2 vDetailUV;
out vec4 vColor;
void main() {
  mat4 model = uInstanced ? aInstanceModel : uModel;
  mat3 normalMatrix = uInstanced ? transpose(inverse(mat3(model))) : mat3(uNormalMatrix);
  vec4 wp = model * vec4(aPosition, 1.0);
  vWorldPos = wp.xyz;
  vNormal = normalMatrix * aNormal;
  if (uHasTangents > 0.5) {
    vTangent = vec4(mat3(model) * aTangent.xyz, aTangent.w);
    vBitangent = vec3(0.0);
  } else {
    vTangent = vec4(mat3(model) * vec3(1.0, 0.0, 0.0), 1.0);
    vBitangent = mat3(model) * vec3(0.0, 1.0, 0.0);
  }
  vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
  vDetailUV = aUV * _DetailAlbedoMap_ST.xy + _DetailAlbedoMap_ST.zw;
  vColor = aColor;
  gl_Position = uViewProj * wp;
}
)";

const char* const kFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec3 vBitangent;
in vec2 vUV;
in vec2 vDetailUV;
in vec4 vColor;
out vec4 fragColor;

uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[4];    // xyz position (w = 1) or direction the light travels (w = 0)
uniform vec4 uLightColor[4];  // rgb × intensity, a = range
uniform float uHasTangents;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform sampler2D _DetailAlbedoMap;
uniform sampler2D _DetailNormalMap;
uniform float _DetailNormalMapScale;
uniform sampler2D _MetallicGlossMap;
uniform float _Metallic;
uniform float _Glossiness;
uniform float _GlossMapScale;
uniform float _Shininess;
uniform sampler2D _OcclusionMap;
uniform float _OcclusionStrength;
uniform sampler2D _ParallaxMap;
uniform float _Parallax;
uniform vec4 _EmissionColor;
uniform vec4 _EmisColor;

const float PI = 3.14159265;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

vec3 unpackNormal(vec4 t, float scale) {
  vec3 n = t.xyz * 2.0 - 1.0;
  n.xy *= scale;
  return normalize(vec3(n.xy, max(n.z, 1e-3)));
}

// Squared roughness widened by how fast the surface turns from one pixel to the next, so a fold
// a pixel wide makes a soft highlight rather than a dotted line (more so at the halved resolution).
float widen(float a2, vec3 n) {
  vec3 dx = dFdx(n), dy = dFdy(n);
  float kernel = min(2.0 * (dot(dx, dx) + dot(dy, dy)) * 0.25, 0.18);
  return clamp(a2 + kernel, 0.0, 1.0);
}

float ggx(float nh, float a) {
  float a2 = a * a;
  float d = nh * nh * (a2 - 1.0) + 1.0;
  return a2 / (PI * d * d);
}

float visibility(float nv, float nl, float a) {
  float k = a * 0.5;
  return 0.25 / ((nv * (1.0 - k) + k) * (nl * (1.0 - k) + k));
}

vec3 schlick(vec3 f0, float c) { return f0 + (1.0 - f0) * pow(1.0 - c, 5.0); }

// Linear light to the display's gamma. Untouched up to a knee, so a lit body keeps its colour;
// above it a long shoulder, so a highlight rolls off towards white instead of clipping in a disc.
vec3 toDisplay(vec3 c) {
  const float knee = 0.6;
  c = max(c, vec3(0.0));
  vec3 over = max(c - knee, 0.0);
  c = min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
  return pow(c, vec3(1.0 / 2.2));
}

// A studio around the toy: a soft gradient and two bright panels whose reflections slide over the
// surface as it moves. Rougher surfaces see a wider, dimmer panel.
vec3 environment(vec3 r, float rough) {
  float up = clamp(r.y * 0.5 + 0.5, 0.0, 1.0);
  vec3 c = mix(vec3(0.04, 0.04, 0.05), vec3(0.55, 0.58, 0.65), up * up);
  float sharp = mix(400.0, 6.0, rough);
  float gain = mix(5.0, 0.6, rough);
  c += gain * pow(max(dot(r, normalize(vec3(-0.45, 0.6, -0.65))), 0.0), sharp) * vec3(1.0, 0.98, 0.95);
  c += 0.5 * gain * pow(max(dot(r, normalize(vec3(0.7, 0.25, -0.65))), 0.0), sharp * 0.7) * vec3(0.85, 0.9, 1.0);
  // A long strip light just above the viewer: the ripples catch it in moving streaks.
  // Soft edges: a hard one turns every ripple into a speck crossing it.
  float w = mix(0.1, 0.45, rough);
  float strip = (1.0 - smoothstep(0.02, w, abs(r.y - 0.3))) * (1.0 - smoothstep(0.3, 0.65, abs(r.x + 0.1)));
  c += 0.5 * gain * strip * step(r.z, 0.0) * vec3(1.0);
  return c;
}

void main() {
  vec3 N = normalize(vNormal);
  vec3 Ng = N;
  vec3 V = normalize(uCameraPos - vWorldPos);

  // Tangent frame: the mesh's tangents, or u along the object's x axis and v along its y axis (the
  // sheet's projection). A frame from screen derivatives would change per block of 2 × 2 pixels,
  // which the smooth coat shows as a grid.
  vec3 T, B;
  if (uHasTangents > 0.5) {
    T = normalize(vTangent.xyz - N * dot(N, vTangent.xyz));
    B = cross(N, T) * vTangent.w;
  } else {
    T = vTangent.xyz - N * dot(N, vTangent.xyz);
    T = dot(T, T) > 1e-12 ? normalize(T) : normalize(cross(N, vec3(0.0, 0.0, 1.0)) + vec3(1e-4, 0.0, 0.0));
    B = vBitangent - N * dot(N, vBitangent) - T * dot(T, vBitangent);
    B = dot(B, B) > 1e-12 ? normalize(B) : cross(N, T);
  }

  vec2 uv = vUV;
  vec2 duv = vDetailUV;
  vec3 vt = vec3(dot(V, T), dot(V, B), dot(V, N));
  float h = texture(_ParallaxMap, uv).g;
  vec2 shift = (h - 0.5) * _Parallax * vt.xy / (abs(vt.z) + 0.42);
  uv += shift;
  duv += shift;

  vec4 base = texture(_MainTex, uv) * _Color * vColor;
  vec3 albedo = toLinear(base.rgb);
  vec3 nt = unpackNormal(texture(_BumpMap, uv), _BumpScale);
  vec3 ntd = nt;
#ifdef _DETAIL_MULX2
  // "× 2" is meant of gamma values: mid grey leaves the colour as it is. In linear terms that is a
  // division by mid grey's linear value, not a doubling (which would darken it to 0.44).
  albedo *= toLinear(texture(_DetailAlbedoMap, duv).rgb) / toLinear(vec3(0.5));
  vec3 dn = unpackNormal(texture(_DetailNormalMap, duv), _DetailNormalMapScale);
  // At half its strength: on a brightly lit body the full grain reads as a fuzzy nap, not jelly.
  ntd = normalize(vec3(nt.xy + 0.5 * dn.xy, nt.z * dn.z));
#endif
  // The fine grain shades the body only; in the reflections it would glitter like crumpled film.
  vec3 Nd = normalize(T * ntd.x + B * ntd.y + N * ntd.z);
  N = normalize(T * nt.x + B * nt.y + N * nt.z);
  // The wet film fills the bumps in: the coat follows the sheet and only the broad swell of the
  // relief (a much coarser level of the map).
  vec3 ntc = unpackNormal(texture(_BumpMap, uv, 4.0), _BumpScale);
  vec3 Nc = normalize(T * ntc.x + B * ntc.y + Ng * ntc.z);

  float metallic = _Metallic;
  float smoothness = _Glossiness;
#ifdef _METALLICGLOSSMAP
  vec4 mg = texture(_MetallicGlossMap, uv);
  metallic = mg.r;
  smoothness = mg.a * _GlossMapScale;
#endif
  float occlusion = mix(1.0, texture(_OcclusionMap, uv).g, _OcclusionStrength);
  float rough = clamp(1.0 - smoothness, 0.045, 1.0);
  float a = sqrt(widen(rough * rough * rough * rough, Ng));
  rough = sqrt(a);
  float coatRough = clamp(1.0 - _Shininess, 0.06, 1.0);
  float ca = sqrt(widen(coatRough * coatRough * coatRough * coatRough, Ng));
  coatRough = sqrt(ca);
  float coat = clamp(_GlossMapScale, 0.0, 1.0);
  // Records may tint brighter than white; a surface still reflects at most all the light.
  vec3 f0 = mix(vec3(0.04), min(albedo, vec3(1.0)), metallic);
  vec3 diffuseColor = albedo * (1.0 - metallic);
  vec3 glow = toLinear(_EmisColor.rgb);

  float nv = max(dot(N, V), 1e-4);
  float nvc = max(dot(Nc, V), 1e-4);
  vec3 fc = schlick(vec3(0.02), nvc) * coat;  // the coat's share of the light at this angle
  vec3 color = vec3(0.0);
#ifdef _ALPHAPREMULTIPLY_ON
  vec3 body = vec3(0.0);  // the share that fades with alpha; color keeps the reflected light
#endif
  for (int i = 0; i < 4; ++i) {
    if (i >= uLightCount) break;
    vec3 L;
    float atten = 1.0;
    if (uLightPos[i].w > 0.5) {
      vec3 d = uLightPos[i].xyz - vWorldPos;
      float dist = length(d);
      L = d / max(dist, 1e-4);
      float q = dist / max(uLightColor[i].a, 1e-3);
      // A falloff that gives about the light's own intensity at half its range, where a scene puts
      // what it lights, windowed to nothing at the range.
      atten = clamp(1.0 - q * q * q * q, 0.0, 1.0) * 2.0 / (1.0 + 4.0 * q * q);
    } else {
      L = -normalize(uLightPos[i].xyz);
    }
    vec3 radiance = uLightColor[i].rgb * atten;
    float nl = dot(N, L);
    float wrap = max((dot(Nd, L) + 0.2) / 1.2, 0.0);  // light bleeding round into the jelly
    vec3 H = normalize(L + V);
    float nh = max(dot(N, H), 0.0), vh = max(dot(V, H), 0.0), nlc = max(nl, 0.0);
    vec3 F = schlick(f0, vh);
    vec3 specular = ggx(nh, a) * visibility(nv, nlc, a) * F * nlc;
    float nhc = max(dot(Nc, H), 0.0), nlcc = max(dot(Nc, L), 0.0);
    vec3 coatSpecular = ggx(nhc, ca) * visibility(nvc, nlcc, ca) * schlick(vec3(0.02), vh) * coat * nlcc;
    vec3 scatter = glow * albedo * pow(max(dot(V, -L), 0.0), 3.0) * 0.35;
#ifdef _ALPHAPREMULTIPLY_ON
    body += radiance * (diffuseColor * (1.0 - F) * wrap + scatter) * (1.0 - fc);
    color += radiance * (specular * PI + coatSpecular * PI * 6.0);
#else
    color += radiance * ((diffuseColor * (1.0 - F) * wrap + scatter) * (1.0 - fc) + specular * PI + coatSpecular * PI * 6.0);
#endif
  }

  vec3 R = reflect(-V, N);
  // The body is lit by the studio it reflects as well: its broad glow (what a fully rough surface
  // would mirror), half strength, on top of the scene's flat ambient light.
  vec3 ambient = (uAmbient + 0.5 * environment(Nd, 1.0)) * diffuseColor * occlusion;
  vec3 envBase = environment(R, rough) * schlick(f0, nv) * (0.35 + 0.65 * smoothness);
  vec3 envCoat = environment(reflect(-V, Nc), coatRough) * fc * 1.6;
  float rim = pow(1.0 - nv, 3.0);
#ifdef _ALPHAPREMULTIPLY_ON
  body += ambient + glow * albedo * rim * 0.5;
  color += (envBase + envCoat) * occlusion;
#else
  color += ambient + (envBase + envCoat) * occlusion + glow * albedo * rim * 0.5;
#endif
#ifdef _EMISSION
  color += toLinear(_EmissionColor.rgb);
#endif
#ifdef _ALPHAPREMULTIPLY_ON
  // Blending happens on gamma values, so the body is faded there: at alpha 1 this is the opaque
  // look, at 0 only the reflections remain. Reflected light is not let through: the coat's
  // Fresnel share covers the background too, so folds seen edge-on turn mirror-like.
  vec3 whole = color + body;
  whole = toDisplay(whole);
  vec3 shine = toDisplay(color);
  float alpha = clamp(base.a, 0.0, 1.0);
  fragColor = vec4(mix(shine, whole, alpha), alpha + (1.0 - alpha) * fc.g);
#else
  fragColor = vec4(toDisplay(color), base.a);
#endif
}
)";

// The braces fill ShaderProperty by position (name, type, value, texture), here and in the two
// helpers below, so reordering that struct's fields means changing all three. A float sits in x
// alone: 0.85 is stored as (0.85, 0, 0, 0).
ShaderProperty F(const char* name, float v) { return {name, PropertyType::Float, {v, 0, 0, 0}, ""}; }
// The colour is stored as given, in gamma space, and the shader converts it. _Color is multiplied
// with the texture and the vertex colour before that conversion, so 0.5 over white ends up near
// 0.22 in linear light, not 0.5.
ShaderProperty C(const char* name, Vector4 v) { return {name, PropertyType::Color, v, ""}; }
// def is one of the names DefaultTexture knows: "white", "grey" or "bump". Another name would
// quietly end up white there. White suits maps that act as a factor, since it multiplies by 1:
// _MainTex then leaves _Color as it is, and _OcclusionMap darkens nothing.
ShaderProperty T(const char* name, const char* def = "white") { return {name, PropertyType::Texture, {}, def}; }

}  // namespace

// Sets only what differs from ShaderDesc's defaults, so the slime is drawn in queue 2000, opaque,
// writing depth and with back faces culled. Each call builds a fresh description; Shader::Find
// makes one and moves it into the shared Shader, so later changes to a returned copy do not reach
// that shader.
ShaderDesc SlimeShaderDesc() {
  ShaderDesc d;
  // The key under which Shader::Find registers the shader, compared exactly, case included. It
  // also opens the compile and link error lines, followed by the variant's keywords in brackets.
  d.name = "Gloopix/Slime";
  // Only the pointers are stored. They refer to string literals, which last as long as the
  // program, so a variant can still be compiled from them long after this function has returned.
  d.vertex = kVertex;
  // The light arrays in this source are sized 4 and its loop stops at 4, both written as plain
  // numbers. They match kMaxLights but do not follow it, so a change to that constant has to be
  // repeated in the GLSL.
  d.fragment = kFragment;
  // Names are spelled as the GLSL uniforms, and FindProperty returns the first match. The texture
  // defaults are chosen to be nearly neutral. "bump" is (128, 128, 255), which unpacks to about
  // (0.004, 0.004, 1), a flat normal. "grey" reads as 0.502: as a height it leaves a parallax
  // shift of at most 0.002 × _Parallax / 0.42, and as detail albedo it multiplies by about 1.01,
  // because the shader divides by the linear value of 0.5. The black _EmissionColor adds no light
  // even with _EMISSION on.
  d.properties = {
      C("_Color", {1, 1, 1, 1}),
      T("_MainTex"),
      T("_BumpMap", "bump"),
      F("_BumpScale", 1),
      T("_DetailAlbedoMap", "grey"),
      T("_DetailNormalMap", "bump"),
      F("_DetailNormalMapScale", 1),
      T("_MetallicGlossMap"),
      F("_Metallic", 0),
      F("_Glossiness", 0.85f),
      F("_GlossMapScale", 1),
      F("_Shininess", 0.92f),
      T("_OcclusionMap"),
      F("_OcclusionStrength", 1),
      T("_ParallaxMap", "grey"),
      F("_Parallax", 0.02f),
      C("_EmissionColor", {0, 0, 0, 1}),
      C("_EmisColor", {1, 1, 1, 1}),
  };
  // Each entry has its #ifdef in the fragment source. Shader::Use drops any keyword not listed
  // here, so a new #ifdef has no effect until its name is added. Four keywords allow up to 16
  // variants, each compiled when first asked for. With _ALPHAPREMULTIPLY_ON the output alpha also
  // counts the coat's reflection: base alpha 0.5 and a coat share of 0.02 give 0.5 + 0.5 × 0.02 =
  // 0.51. The blend mode has to match that output, and this description leaves it at Opaque.
  d.keywords = {"_DETAIL_MULX2", "_METALLICGLOSSMAP", "_EMISSION", "_ALPHAPREMULTIPLY_ON"};
  return d;
}

}  // namespace gx
