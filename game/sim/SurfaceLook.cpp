/*
 * Computes the two blink pulses and recolours the main texture by turning its hue. SetUpTextureHue
 * has to run first: it stores each texel's HSV and the average hue, and HueFollowUp and
 * UpdateTextureHueAndSaturation work from those. Recolouring starts from the stored HSV and not
 * from the last result, so repeated changes don't add up.
 */
#include "game/sim/SurfaceLook.h"

#include <cmath>

#include "game/sim/SimIO.h"

namespace gx {

// A record with floor equal to ceiling would make the wave divide by zero: it stays flat instead.
float TriangleWave(float t, float length) { return length > 0.0f ? Mathf::PingPong(t, length) : 0.0f; }

float LinearToGammaSpace(float value) {
  if (value <= 0.0f) return 0.0f;
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

std::vector<HSV> GetPixelHSV(std::span<const Color> pixels) {
  std::vector<HSV> out(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) Color::RGBToHSV(pixels[i], out[i][0], out[i][1], out[i][2]);
  return out;
}

float FindAverageHue(std::span<const Color> pixels) {
  if (pixels.empty()) return 0.0f;
  // Averaging channels instead of hues copes with the wrap at red: hues 0.95 and 0.05 give about
  // 0, not 0.5.
  double r = 0, g = 0, b = 0;
  for (const Color& c : pixels) {
    r += c.r;
    g += c.g;
    b += c.b;
  }
  const double n = static_cast<double>(pixels.size());
  float h, s, v;
  Color::RGBToHSV(Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)), h, s, v);
  return h;
}

void SlimeLook::BlinkStep(int frame, float time, SimHooks& hooks) {
  if (BlinkMetallicMap && frame % 4 == 0) {
    // With floor 0.2, ceiling 1 and rate 35, time 0.04 gives t = 1.4 on a wave of length 0.8, so
    // 0.2 + 0.2 = 0.4.
    materialMetallicBlinkVal = Blinkfloor_M + TriangleWave(time * metallicBlinkRate, Blinkceiling_M - Blinkfloor_M);
    hooks.SetGloss(materialMetallicBlinkVal);
  }
  if (BlinkEmissiveMap && frame % 2 == 0) {
    materialEmissionVal = Blinkfloor_E + TriangleWave(time * emissiveBlinkRate, Blinkceiling_E - Blinkfloor_E);
    // The curve compresses the pulse: a level of 35 scales the colour by only about 4.6.
    finalColor_MaterialEmission = GlowEmissionColor * LinearToGammaSpace(materialEmissionVal);
    hooks.SetEmissionColor(finalColor_MaterialEmission);
  }
}

bool SlimeLook::SetUpTextureHue(std::span<const Color> pixels) {
  hasMainTexture = !pixels.empty();
  ReusablePixels.assign(pixels.begin(), pixels.end());
  DefaultHSValues = GetPixelHSV(pixels);
  if (!hasMainTexture) return false;
  defaultTextureHue = currentTextureHue = FindAverageHue(pixels);
  if (!OverrideMaterialHue) return false;
  return UpdateTextureHueAndSaturation(MaterialHue, MaterialHue == -1.0f ? 0.0f : -1.0f);
}

bool SlimeLook::HueFollowUp() {
  const float target = OverrideMaterialHue ? MaterialHue : defaultTextureHue;
  // Exact comparison works because the last hue passed in is stored unchanged.
  if (target == currentTextureHue) return false;
  return UpdateTextureHueAndSaturation(target, target == -1.0f ? 0.0f : -1.0f);
}

bool SlimeLook::UpdateTextureHueAndSaturation(float hue, float saturation) {
  if (!hasMainTexture) return false;
  // With default hue 0.9 and target 0.1 the shift is -0.8, folded to 0.2; a texel at 0.85 then
  // reaches 1.05 and wraps to 0.05.
  float shift = hue - defaultTextureHue;
  if (shift > 1.0f)
    shift -= 1.0f;
  else if (shift < 0.0f)
    shift += 1.0f;
  for (size_t i = 0; i < DefaultHSValues.size() && i < ReusablePixels.size(); ++i) {
    float h = DefaultHSValues[i][0], s = DefaultHSValues[i][1];
    const float v = DefaultHSValues[i][2];
    if (saturation != -1.0f && saturation != 0.0f) s = std::fmod(s * saturation, 1.0f);
    if (hue != -1.0f) h = std::fmod(shift + h, 1.0f);
    Color c = Color::HSVToRGB(h, s, v);
    // HSV carries no alpha, so each rebuilt texel becomes opaque.
    c.a = 1.0f;
    ReusablePixels[i] = c;
  }
  currentTextureHue = hue;
  return true;
}

}  // namespace gx
