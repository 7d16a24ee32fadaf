// Slimes the player never picks from the list: the painting and camera slimes, the creation bases
// (poured in first) and the decoration sources (whose pieces are dripped in last).
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Looks.h"

namespace gx::content {

std::vector<SlimeRecipe> PrivateSlimes() {
  // Painting: a light, calm canvas that the paint slowly fades back to.
  SlimeRecipe paint = Slime("PRIVATE_painting_slime", Textured("PaintCanvas"), "Goo");
  paint.primary.material = "Painting";
  paint.primary.normal = "Canvas_Normal";
  paint.primary.normalScale = 0.3f;
  paint.primary.smoothness = 0.75f;
  paint.refraction = 0.0f;
  paint.bubbles = 0.0f;
  // Camera: the photo replaces the main texture with tiling (1, 0.57) and offset (0, 0.21); the
  // placeholder already sits in that band.
  SlimeRecipe camera = Slime("PRIVATE_camera_slime", Textured("CameraPlaceholder"), "Jelly");
  camera.primary.material = "Camera";
  camera.primary.normal = "";
  camera.primary.tiling = {1, 0.57f};
  camera.primary.offset = {0, 0.21f};
  camera.refraction = 0.05f;
  camera.bubbles = 0.0f;
  return {paint, camera};
}

namespace {

// A tile that shows the base in its characteristic colour.
TilePreview Tinted(Color color) {
  TilePreview t;
  t.color = color;
  return t;
}

// Decoration tiles look closely at a light slime, with the pieces grown until they read.
TilePreview Pieces(float pieceScale, int pieceCount, Color slime = Color(0.97f, 0.89f, 1.0f, 1)) {
  TilePreview t;
  t.color = slime;
  t.zoom = 1.45f;
  t.pieceScale = pieceScale;
  t.pieceCount = pieceCount;
  return t;
}

}  // namespace

std::vector<SlimeRecipe> CreationBases() {
  // The first three are unlocked from the start. "Water" keeps its own hue when poured; the others'
  // textures are light, so the creation flow's hue tint leaves them to their colour.
  SlimeRecipe water = Slime("Water", ClearLook(Color(0.8f, 0.92f, 1.0f, 0.35f)), "Water");
  water.refraction = 0.7f;
  water.bubbles = 0.7f;
  // The clear ones' tiles show their own see-through colour, as they pour.
  water.tile = TilePreview{};
  water.tile->bubbles = true;
  SlimeRecipe jelly = Slime("Jelly", Jelly(Hex(0xffffff)), "Jelly");
  jelly.tile = Tinted(Color(1.0f, 0.41f, 0.68f, 1));
  SlimeRecipe glossy = Slime("Glossy", Jelly(Hex(0xffffff)), "Goo");
  glossy.primary.smoothness = 0.98f;
  glossy.primary.glossiness = 0.95f;
  glossy.tile = Tinted(Color(0.54f, 0.36f, 1.0f, 1));
  SlimeRecipe cloud = Slime("Cloud", Jelly(Hex(0xffffff)), "Fluffy");
  cloud.primary.smoothness = 0.55f;
  cloud.primary.glossiness = 0.5f;
  cloud.tile = Tinted(Color(0.95f, 0.95f, 1.0f, 1));
  SlimeRecipe butter = Slime("Butter", Textured("Jelly"), "Fluffy");
  butter.primary.normal = "Grain_Normal";
  butter.primary.smoothness = 0.65f;
  butter.tile = Tinted(Color(1.0f, 0.84f, 0.39f, 1));
  SlimeRecipe crystal = Slime("Crystal", ClearLook(Color(1, 1, 1, 0.5f)), "Water");
  crystal.refraction = 0.5f;
  crystal.tile = TilePreview{};
  SlimeRecipe glitter = Slime("Glitter", Metal(Textured("Glitter"), 0.35f, 0.9f), "Crunchy");
  glitter.blinkMetallic = {true, 0.3f, 0.95f, 1.5f};
  glitter.tile = Tinted(Color(1.0f, 0.82f, 0.42f, 1));
  SlimeRecipe foam = Slime("Foam", Jelly(Hex(0xffffff)), "Fluffy");
  foam.primary.normal = "Dimples_Normal";
  foam.primary.occlusion = "Dimples_Occlusion";
  foam.primary.occlusionStrength = 0.6f;
  foam.primary.smoothness = 0.5f;
  foam.tile = Tinted(Color(0.61f, 1.0f, 0.82f, 1));
  SlimeRecipe glow = Slime("Glow", Glowing(Jelly(Hex(0xffffff)), Color(0.25f, 0.25f, 0.3f, 1)), "Jelly");
  glow.blinkEmissive = {true, 0.3f, 1.2f, 1};
  glow.blinkEmissiveColor = Color(0.6f, 0.6f, 0.7f, 1);
  glow.tile = Tinted(Color(0.25f, 1.0f, 0.3f, 1));
  glow.tile->emission = Color(0.3f, 0.9f, 0.35f, 1);
  // Soft and matte, like modelling clay.
  SlimeRecipe clay = Slime("Clay", Jelly(Hex(0xffffff)), "Fluffy");
  clay.primary.normal = "Grain_Normal";
  clay.primary.smoothness = 0.3f;
  clay.primary.glossiness = 0.2f;
  clay.refraction = 0.05f;
  clay.tile = Tinted(Color(1.0f, 0.57f, 0.4f, 1));
  // A pearly shimmer that comes and goes.
  SlimeRecipe pearl = Slime("Pearl", Metal(Jelly(Hex(0xffffff)), 0.2f, 0.95f), "Sticky");
  pearl.blinkMetallic = {true, 0.1f, 0.45f, 0.5f};
  pearl.tile = Tinted(Color(1.0f, 0.86f, 1.0f, 1));
  // A mirror of liquid metal.
  SlimeRecipe chrome = Slime("Chrome", Metal(Jelly(Hex(0xffffff)), 0.75f, 0.98f), "Goo");
  chrome.refraction = 0.05f;
  chrome.tile = Tinted(Color(0.81f, 0.86f, 1.0f, 1));
  std::vector<SlimeRecipe> bases{water,   jelly, glossy, cloud, butter, crystal,
                                 glitter, foam,  glow,   clay,  pearl,  chrome};
  // What is poured looks like the tile that was tapped (the clear ones keep their own see-through
  // colour); a dripped colour mixes over it, and keeping the slime clear keeps it.
  for (SlimeRecipe& base : bases)
    if (base.primary.material != "SlimeClear" && base.tile) base.primary.color = base.tile->color;
  return bases;
}

std::vector<SlimeRecipe> DecorationSources() {
  auto source = [](const char* name, const char* prefab, int count, float scale, std::vector<MaterialLook> materials,
                   float speed, const char* sound, TilePreview tile) {
    SlimeRecipe r =
        WithDecorations(Slime(name, Jelly(Hex(0xf3ecff)), sound), prefab, count, scale, std::move(materials));
    r.speed = speed;
    r.tile = tile;
    return r;
  };
  return {
      source("Beads", "Sphere", 30, 0.62f,
             {Piece(Hex(0xff5f8f)), Piece(Hex(0x5fc8ff)), Piece(Hex(0xffe14d)), Piece(Hex(0x7dff8a))}, 0.3f, "Crunchy",
             Pieces(1.8f, 30)),
      source("Stars", "Star", 18, 1.0f, {Piece(Hex(0xffe14d), 0.4f), Piece(Hex(0xff9ad5), 0.4f)}, 0.33f, "Jelly",
             Pieces(1.7f, 44)),
      source("Hearts", "Heart", 16, 0.8f, {Piece(Hex(0xff3d6e)), Piece(Hex(0xff9ab8))}, 0.33f, "Jelly",
             Pieces(1.9f, 44)),
      source("Sprinkles", "Capsule", 50, 0.6f,
             {Piece(Hex(0xff4f8b)), Piece(Hex(0x5fd3c4)), Piece(Hex(0xffe066)), Piece(Hex(0xa46bff)),
              Piece(Hex(0xffffff))},
             0.3f, "Crunchy", Pieces(1.7f, 40)),
      source("FoamBalls", "Sphere", 40, 0.5f,
             {Piece(Hex(0xffffff), 0, 0.3f), Piece(Hex(0xffd6ea), 0, 0.3f), Piece(Hex(0xd6f0ff), 0, 0.3f)}, 0.28f,
             "Crunchy", Pieces(2.0f, 40, Color(0.5f, 0.61f, 1.0f, 1))),
      source("Pearls", "Sphere", 24, 0.62f, {Piece(Hex(0xfaf3ea), 0.6f, 0.95f), Piece(Hex(0xf5e6f0), 0.6f, 0.95f)},
             0.32f, "Sticky", Pieces(1.9f, 24, Color(1.0f, 0.58f, 0.83f, 1))),
      source("Glitter", "Disc", 80, 0.32f,
             {Piece(Hex(0xffd700), 0.5f, 0.95f), Piece(Hex(0xe0e6ff), 0.5f, 0.95f), Piece(Hex(0xff9ad5), 0.5f, 0.95f)},
             0.34f, "Crunchy", Pieces(2.6f, 120)),
      source("Gems", "Gem", 14, 0.7f,
             {Piece(Color(0.6f, 0.85f, 1.0f, 0.9f), 0.5f, 0.98f), Piece(Color(1.0f, 0.5f, 0.75f, 0.9f), 0.5f, 0.98f)},
             0.32f, "Crunchy", Pieces(2.0f, 40)),
      source("Confetti", "Disc", 40, 0.5f,
             {Piece(Hex(0xff5f8f)), Piece(Hex(0x5fc8ff)), Piece(Hex(0xffe14d)), Piece(Hex(0x9d7bff))}, 0.33f, "Jelly",
             Pieces(2.0f, 60)),
      source("Coins", "Coin", 16, 0.75f, {Piece(Hex(0xffc93c), 0.85f, 0.9f), Piece(Hex(0xffe07a), 0.85f, 0.9f)}, 0.32f,
             "Crunchy", Pieces(1.9f, 40, Color(0.65f, 0.54f, 1.0f, 1))),
      source("Flowers", "Flower", 16, 0.85f,
             {Piece(Hex(0xff7eb6)), Piece(Hex(0xffffff)), Piece(Hex(0xffd23f)), Piece(Hex(0xb28dff))}, 0.33f, "Jelly",
             Pieces(1.8f, 40, Color(0.59f, 1.0f, 0.67f, 1))),
      source("Snow", "Disc", 60, 0.4f, {Piece(Hex(0xffffff), 0, 0.6f), Piece(Hex(0xe6f4ff), 0, 0.6f)}, 0.3f, "Crunchy",
             Pieces(2.2f, 60, Color(0.39f, 0.57f, 1.0f, 1))),
  };
}

SlimeRecipe PlainDecorationTile() {
  for (const CatalogueEntry& e : ListedSlimes())
    if (e.recipe.name == "DefaultGoo") {
      SlimeRecipe plain = e.recipe;
      plain.tile = Pieces(1, 0);
      return plain;
    }
  return {};
}

}  // namespace gx::content
