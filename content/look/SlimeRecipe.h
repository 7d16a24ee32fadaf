// What the generator knows about one packaged slime: its place in the catalogue and its look,
// sounds, light and decorations. The record writer turns it into the game's slime record; the icon
// painter and the checks read it too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx::content {

// One rendering material: a packaged material and the values the record overrides it with.
struct MaterialLook {
  std::string material = "Slime";  // under Materials/ and Materials-Low/
  std::string albedo;              // texture names (under Textures/ and Textures-Low/); empty: none
  std::string normal;
  std::string detailNormal;
  std::string occlusion;
  std::string height;
  std::string detailAlbedo;
  std::string metallicMap;
  Color color{1, 1, 1, 1};
  Color emission{0, 0, 0, 0};
  bool emissionOn = false;
  float smoothness = 0.85f;  // gloss scale
  float glossiness = 0.8f;
  float metallic = 0.0f;
  float normalScale = 0.6f;
  float detailNormalScale = 0.3f;
  float parallax = 0.0f;
  float occlusionStrength = 0.0f;
  Vector2 tiling{1, 1};
  Vector2 offset{0, 0};
};

// A pulse of gloss or glow: a triangle wave from `floor` to `ceiling` and back, `rate` units a
// second, so one pulse lasts 2 × (ceiling − floor) / rate seconds.
struct Blink {
  bool on = false;
  float floor = 0.3f, ceiling = 35, rate = 45;
};

// How a creation base or decoration source shows on its tile in the creator. A base pours in its
// tile's colour (its record takes it); a decoration source's record stays light, the tile's tint is
// only the backdrop of its pieces. Colours are as the slime shows them: at most 1.
struct TilePreview {
  Color color{0, 0, 0, 0};     // the slime's tint; zero: the record's own
  Color emission{0, 0, 0, 0};  // zero: the record's own
  float zoom = 1;              // > 1: closer in on the middle of the bowl
  float pieceScale = 1;        // decoration pieces larger, so they read at tile size
  int pieceCount = 0;          // 0: the record's own
  bool bubbles = false;        // bubbles standing on the slime (an icon otherwise shows none)
};

struct SlimeRecipe {
  std::string name;  // bare slime name (file name without folder and extension)
  MaterialLook primary;
  std::optional<MaterialLook> secondary;

  std::string sound = "Goo";  // squelch family: <sound>Move, <sound>Start, <sound>Stop
  float pitch = 1.0f;
  float dragSoundDecay = 0.8f;
  bool startSound = true;

  float hue = -1;  // -1: the texture's own hue
  bool overrideHue = false;
  float refraction = 0.25f;
  float bubbles = 0.3f;
  bool stickyBubbles = false;
  bool initialKicks = true;

  // Physics as the record stores it (applying a record fixes most of these; decoration sources'
  // speed still pulls the creation's).
  float velocityDecay = 0.98f, stretching = 0.8f, rigidity = 1.1f, speed = 0.35f;

  Color lightColor{1.0f, 0.97f, 0.92f, 1};
  float lightIntensity = 1.2f;
  Vector3 lightPosition{2.5f, 3.5f, -10.0f};
  Color ambient{0.42f, 0.42f, 0.48f, 1};

  std::string decoration;  // template under Prefabs/; empty: none
  int decorationCount = 0;
  float decorationScale = 0;  // 0: not given
  bool decorationRotate = true;
  std::vector<MaterialLook> decorationMaterials;

  Blink blinkMetallic;
  Blink blinkEmissive;
  Color blinkEmissiveColor{0, 0, 0, 0};

  std::optional<TilePreview> tile;  // creation bases and decoration sources
};

// A listed slime: its recipe with category and price (coins, or gems in "GemUnlocks").
struct CatalogueEntry {
  std::string category;
  int price = 0;
  SlimeRecipe recipe;
};

}  // namespace gx::content
