// Special slimes (coins), gem unlocks and the development slime.
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Looks.h"

namespace gx::content {

void AddSpecialSlimes(std::vector<CatalogueEntry>& out) {
  // The category text is what ListedSlimes groups by, so it must be the same for all entries here.
  // The price orders them within the group.
  auto add = [&](int price, SlimeRecipe r) { out.push_back({"Special", price, std::move(r)}); };
  // The three piece colours are dealt out in turn by PaintIcon, which draws at most 30 pieces: of
  // these 60 it shows ten in each colour.
  SlimeRecipe glitter =
      WithDecorations(Slime("GlitterBomb", Metal(Textured("Glitter"), 0.4f, 0.9f), "Crunchy"), "Disc", 60, 0.4f,
                      {Piece(Hex(0xffd1f5), 0.5f), Piece(Hex(0xc2f0ff), 0.5f), Piece(Hex(0xfff3a6), 0.5f)});
  glitter.blinkMetallic = {true, 0.3f, 0.95f, 1.5f};
  // A tiling of 2 instead of the default 1.5 makes the glints finer. In PaintIcon the overlay then
  // spans 0.7 * 2 = 1.4 texture widths rather than 1.05.
  glitter.secondary = SparkleOverlay(Color(1, 1, 1, 1), 2);
  add(6000, glitter);
  // PaintIcon limits the piece scale to 0.5, so 0.85 changes the size of the stars only outside
  // the painted icon.
  SlimeRecipe galaxy = WithDecorations(Slime("GalaxySwirl", Textured("Galaxy"), "Jelly"), "Star", 16, 0.85f,
                                       {Piece(Hex(0xfff2a8), 0.5f), Piece(Hex(0xffffff), 0.5f)});
  galaxy.ambient = Color(0.3f, 0.28f, 0.45f, 1);
  galaxy.refraction = 0.35f;
  add(8000, galaxy);
  SlimeRecipe neon = Slime("NeonNights", Glowing(Textured("Neon"), Color(0.9f, 0.2f, 1.0f, 1)), "Jelly");
  // With the blink on, PaintIcon takes its glow from blinkEmissiveColor and not from the emission
  // given to Glowing, so a change of hue has to be made in both places.
  neon.blinkEmissive = {true, 0.3f, 2.0f, 3};
  neon.blinkEmissiveColor = Color(0.8f, 0.25f, 1.0f, 1);
  neon.ambient = Color(0.25f, 0.22f, 0.35f, 1);
  add(9000, neon);
  SlimeRecipe holo = Slime("Holographic", Metal(Textured("Holo"), 0.55f, 0.95f), "Sticky");
  holo.blinkMetallic = {true, 0.4f, 1.0f, 1};
  add(10000, holo);
  SlimeRecipe gold = Slime("GoldRush", Metal(Textured("Gold"), 0.9f, 0.85f), "Crunchy");
  // Textured names no detail normal map, unlike Jelly, so the grain is added by hand once the
  // recipe exists.
  gold.primary.detailNormal = "Grain_Normal";
  gold.primary.detailNormalScale = 0.6f;
  gold.lightColor = Color(1.0f, 0.92f, 0.75f, 1);
  add(12000, gold);
}

void AddGemSlimes(std::vector<CatalogueEntry>& out) {
  // These prices count gems, not coins. The two are not compared, because ListedSlimes looks at
  // the price only between entries of the same category.
  auto add = [&](int gems, SlimeRecipe r) { out.push_back({"GemUnlocks", gems, std::move(r)}); };
  SlimeRecipe diamond = WithDecorations(Slime("DiamondDust", Metal(Textured("Diamond"), 0.3f, 0.98f), "Crunchy"), "Gem",
                                        18, 0.6f, {Piece(Color(0.85f, 0.95f, 1.0f, 0.9f), 0.6f, 0.98f)});
  diamond.blinkMetallic = {true, 0.5f, 1.0f, 1.2f};
  diamond.secondary = SparkleOverlay(Color(0.8f, 0.95f, 1, 1));
  add(150, diamond);
  SlimeRecipe aurora = Slime("AuroraSky", Glowing(Textured("Aurora"), Color(0.1f, 0.6f, 0.4f, 1)), "Water");
  aurora.blinkEmissive = {true, 0.2f, 1.0f, 0.5f};
  aurora.blinkEmissiveColor = Color(0.2f, 0.9f, 0.6f, 1);
  aurora.ambient = Color(0.25f, 0.28f, 0.4f, 1);
  add(250, aurora);
  // Twenty stars over three colours do not divide evenly: PaintIcon gives the first two colours
  // seven stars each and the last one six.
  SlimeRecipe unicorn = WithDecorations(Slime("UnicornDream", Textured("Unicorn"), "Jelly"), "Star", 20, 0.8f,
                                        {Piece(Hex(0xffc2e2)), Piece(Hex(0xb9f3ff)), Piece(Hex(0xfff2b3))});
  unicorn.secondary = SparkleOverlay(Color(1, 0.9f, 1, 1));
  add(400, unicorn);
  SlimeRecipe nebula = Slime("CosmicNebula", Glowing(Textured("Nebula"), Color(0.15f, 0.35f, 0.45f, 1)), "Goo");
  // PaintIcon adds half of the blink colour to the lit surface, here 0.15, 0.3 and 0.4 for red,
  // green and blue.
  nebula.blinkEmissive = {true, 0.2f, 0.9f, 0.5f};
  nebula.blinkEmissiveColor = Color(0.3f, 0.6f, 0.8f, 1);
  nebula.ambient = Color(0.25f, 0.3f, 0.4f, 1);
  add(600, nebula);
}

void AddDevelopmentSlimes(std::vector<CatalogueEntry>& out) {
  // Shows the bump normal map as colour: a quick look at lighting and tiling while developing.
  SlimeRecipe dev = Slime("DevBumpCheck", Textured("Bumps_Normal"), "Jelly");
  // ListedSlimes calls this builder last, so the category comes at the end of the list whatever
  // its price.
  out.push_back({"Hidden - Development", 0, dev});
}

}  // namespace gx::content
