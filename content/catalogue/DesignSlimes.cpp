// Designs and goo.
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Looks.h"

namespace gx::content {

void AddDesignSlimes(std::vector<CatalogueEntry>& out) {
  // The recipe arrives by value and is moved into the entry, so a named local passed here is
  // copied and a temporary is not.
  auto add = [&](int price, SlimeRecipe r) { out.push_back({"Designs", price, std::move(r)}); };
  add(1200, Slime("PastelChecks", Textured("Checker"), "Jelly"));
  // PaintIcon hands out the materials in turn and stops at 30 pieces, so the icon shows ten of
  // each colour although the recipe asks for 40.
  add(1500, WithDecorations(Slime("CandyCane", Textured("CandyStripes"), "Jelly"), "Capsule", 40, 0.6f,
                            {Piece(Hex(0xffffff)), Piece(Hex(0xff4f8b)), Piece(Hex(0x5fd3c4))}));
  add(1500, WithDecorations(Slime("PolkaParty", Textured("PolkaDots"), "Jelly"), "Sphere", 30, 0.55f,
                            {Piece(Hex(0xffe066)), Piece(Hex(0x7ee0ff))}));
  add(1800, Slime("TieDye", Textured("TieDye"), "Goo"));
  add(1800, Slime("Camouflage", Textured("Camo"), "Fluffy"));
  SlimeRecipe rainbow = Slime("RainbowSwirl", Textured("Rainbow"), "Jelly");
  rainbow.primary.smoothness = 0.95f;
  add(2000, rainbow);
  add(2200, WithDecorations(Slime("Sweethearts", Textured("Hearts"), "Jelly"), "Heart", 14, 0.85f,
                            {Piece(Hex(0xff3d6e)), Piece(Hex(0xff8fb1))}));
  SlimeRecipe marble = Slime("WhiteMarble", Textured("Marble"), "Sticky");
  // Both values shape the icon's highlight: its exponent is 30 + 200 * 0.97 = 224, which makes it
  // small and sharp, and its strength is 0.5 + 0.9 * 0.92 = 1.328.
  marble.primary.smoothness = 0.97f;
  marble.primary.glossiness = 0.92f;
  add(2500, marble);
}

void AddGooSlimes(std::vector<CatalogueEntry>& out) {
  auto add = [&](int price, SlimeRecipe r) { out.push_back({"Goo", price, std::move(r)}); };
  SlimeRecipe honey = Slime("HoneyDrip", Textured("Honey"), "Sticky");
  honey.primary.normal = "Dimples_Normal";
  honey.primary.normalScale = 0.35f;
  // White leaves the texture's colours as they are. The alpha of 0.85 lets 15% of the bowl show
  // through in the icon.
  honey.primary.color = Color(1, 1, 1, 0.85f);
  honey.refraction = 0.45f;
  honey.bubbles = 0.5f;
  honey.stickyBubbles = true;
  add(2000, honey);
  add(2000, Slime("ChocoFudge", Textured("Chocolate"), "Goo"));
  SlimeRecipe ocean = Slime("OceanWave", Textured("Ocean"), "Water");
  ocean.refraction = 0.5f;
  ocean.bubbles = 0.6f;
  add(2500, ocean);
  SlimeRecipe toxic = Slime("ToxicOoze", Glowing(Textured("Toxic"), Color(0.25f, 0.9f, 0.05f, 1)), "Sticky");
  // With the blink on, PaintIcon takes blinkEmissiveColor in place of the emission given to
  // Glowing, so a change of glow colour has to be made in both places.
  toxic.blinkEmissive = {true, 0.2f, 1.4f, 1.6f};
  toxic.blinkEmissiveColor = Color(0.35f, 1.0f, 0.1f, 1);
  toxic.bubbles = 0.7f;
  add(3000, toxic);
  SlimeRecipe lava = Slime("LavaGoo", Glowing(Textured("Lava"), Color(1.0f, 0.3f, 0.05f, 1)), "Goo");
  lava.primary.normal = "Dimples_Normal";
  lava.blinkEmissive = {true, 0.4f, 1.6f, 1};
  // The icon adds half of this colour to the lit surface: 0.5 red, 0.175 green and 0.025 blue.
  lava.blinkEmissiveColor = Color(1.0f, 0.35f, 0.05f, 1);
  lava.pitch = 0.85f;
  add(3500, lava);
}

}  // namespace gx::content
