// Plain slimes: one colour of glossy jelly each; the first few are free, the clear one costs most.
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Looks.h"

namespace gx::content {

void AddPlainSlimes(std::vector<CatalogueEntry>& out) {
  auto add = [&](int price, SlimeRecipe r) { out.push_back({"Plain", price, std::move(r)}); };
  // PlainDecorationTile looks this entry up by the name "DefaultGoo" and returns an empty recipe
  // when it finds none, so a rename has to be made there too.
  SlimeRecipe goo = Slime("DefaultGoo", Jelly(Hex(0x7be35a)), "Goo");
  goo.bubbles = 0.35f;
  add(0, goo);
  add(0, Slime("MintJelly", Jelly(Hex(0x8ff2d0)), "Jelly"));
  add(0, Slime("BubblegumPink", Jelly(Hex(0xff8fc8)), "Jelly"));
  SlimeRecipe ocean = Slime("OceanBlue", Jelly(Hex(0x5fb4ff)), "Goo");
  ocean.primary.normal = "Dimples_Normal";
  // The icon scales its ripples by 1.2 * max(0.3, normalScale), here 0.42; going below 0.3 would
  // not flatten them further.
  ocean.primary.normalScale = 0.35f;
  add(0, ocean);
  add(400, Slime("LemonDrop", Jelly(Hex(0xffe45c)), "Jelly"));
  SlimeRecipe grape = Slime("GrapeSoda", Jelly(Hex(0xa46bff)), "Water");
  grape.bubbles = 0.7f;  // fizzy
  grape.primary.smoothness = 0.95f;
  add(600, grape);
  SlimeRecipe cloud = Slime("CloudWhite", Jelly(Hex(0xf4f6ff)), "Fluffy");
  // Less smoothness broadens the icon's highlight: the exponent is 150 here, against 220 for the
  // grape slime's 0.95.
  cloud.primary.smoothness = 0.6f;
  cloud.primary.glossiness = 0.55f;
  add(800, cloud);
  SlimeRecipe clear = Slime("CrystalClear", ClearLook(Color(0.85f, 0.95f, 1.0f, 0.45f)), "Water");
  clear.refraction = 0.6f;
  clear.bubbles = 0.6f;
  add(1200, clear);
}

}  // namespace gx::content
