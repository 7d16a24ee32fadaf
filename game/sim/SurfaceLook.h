// The slime's changing look on plain values: the gloss and glow pulses, and the texture's hue and
// saturation rebuilt from the texel values measured when the sheet was made. The component reads
// the texture into `ReusablePixels` and uploads what the recolouring writes back.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class SimHooks;

using HSV = std::array<float, 3>;

// Rises from 0 to L while t goes 0..L, falls back to 0 at 2L, repeats.
float TriangleWave(float t, float length);
// The sRGB curve, also above 1 (glow levels go far beyond it).
float LinearToGammaSpace(float value);

std::vector<HSV> GetPixelHSV(std::span<const Color> pixels);
// Hue of the mean colour (each channel averaged on its own).
float FindAverageHue(std::span<const Color> pixels);

struct SlimeLook {
  bool BlinkMetallicMap = false;
  float Blinkfloor_M = 0.2f;
  float Blinkceiling_M = 1;
  float metallicBlinkRate = 35;
  float materialMetallicBlinkVal = 0;
  bool BlinkEmissiveMap = false;
  Color GlowEmissionColor{0, 0, 0, 0};
  float Blinkfloor_E = 0.3f;
  float Blinkceiling_E = 35;
  float emissiveBlinkRate = 45;
  float materialEmissionVal = 0;
  Color finalColor_MaterialEmission{0, 0, 0, 0};
  Color AmbientLightingColor{0, 0, 0, 0};
  float MaterialHue = 0;  // -1: keep every texel's own hue
  bool OverrideMaterialHue = false;
  float defaultTextureHue = 0;
  float currentTextureHue = 0;
  bool hasMainTexture = false;
  std::vector<Color> ReusablePixels;
  std::vector<HSV> DefaultHSValues;

  // Pulses on frame-number throttles: gloss every 4th frame, glow every 2nd.
  void BlinkStep(int frame, float time, SimHooks& hooks);
  // When a sheet is made: `pixels` are the main texture's texels (none: no main texture).
  // Returns true when the texture was recoloured and must be uploaded.
  bool SetUpTextureHue(std::span<const Color> pixels);
  // Frame step: recolours only when the target hue moved. True when `ReusablePixels` changed.
  bool HueFollowUp();
  // Rebuilds `ReusablePixels`; saturation -1 or 0 keeps each texel's own, hue -1 likewise.
  bool UpdateTextureHueAndSaturation(float hue, float saturation);
};

}  // namespace gx
