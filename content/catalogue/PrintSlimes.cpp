// Animal prints and planets.
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Looks.h"

namespace gx::content {

void AddAnimalSlimes(std::vector<CatalogueEntry>& out) {
  // The prints differ only in price, name and texture; the soft, furry finish is set here once, so
  // a change reaches all six.
  auto add = [&](int price, const char* name, const char* texture) {
    SlimeRecipe r = Slime(name, Textured(texture), "Fluffy");
    r.primary.smoothness = 0.7f;
    r.primary.glossiness = 0.65f;
    // Textured sets the bump map but no detail map, so the grain has to be named here.
    r.primary.detailNormal = "Grain_Normal";
    r.primary.detailNormalScale = 0.5f;
    r.refraction = 0.1f;
    out.push_back({"Animal", price, std::move(r)});
  };
  add(2000, "MooCow", "Cow");
  add(2000, "Dalmatian", "Dalmatian");
  add(2500, "LeopardPrint", "Leopard");
  add(2500, "ZebraStripes", "Zebra");
  add(3000, "TigerStripes", "Tiger");
  add(3500, "GiraffeSpots", "Giraffe");
}

void AddPlanetSlimes(std::vector<CatalogueEntry>& out) {
  // Returns the recipe instead of adding it, so that each planet can still be altered before it is
  // stored. The entries are not in price order here; ListedSlimes sorts them.
  auto planet = [&](const char* name, const char* texture, const char* sound) {
    SlimeRecipe r = Slime(name, Textured(texture), sound);
    r.ambient = Color(0.3f, 0.32f, 0.42f, 1);
    // The icon multiplies the surface by this light, so blue drops to 88% and the planets look
    // slightly warm.
    r.lightColor = Color(1.0f, 0.95f, 0.88f, 1);
    return r;
  };
  SlimeRecipe earth = planet("PlanetEarth", "PlanetEarth", "Water");
  out.push_back({"Planet", 4000, earth});
  SlimeRecipe mars = planet("RedPlanet", "PlanetMars", "Goo");
  mars.primary.normal = "Craters_Normal";
  mars.primary.normalScale = 0.9f;
  mars.primary.smoothness = 0.55f;
  out.push_back({"Planet", 3500, mars});
  SlimeRecipe moon = planet("MoonRock", "PlanetMoon", "Crunchy");
  moon.primary.normal = "Craters_Normal";
  moon.primary.height = "Craters_Height";
  // The parallax goes with the height map named above, and both follow the same craters as the
  // normal map.
  moon.primary.parallax = 0.02f;
  moon.primary.normalScale = 1.0f;
  moon.primary.smoothness = 0.5f;
  moon.primary.glossiness = 0.45f;
  out.push_back({"Planet", 3000, moon});
  out.push_back({"Planet", 5000, planet("GasGiant", "PlanetJupiter", "Jelly")});
  out.push_back({"Planet", 4500, planet("IceGiant", "PlanetNeptune", "Jelly")});
  SlimeRecipe sun = planet("SunFlare", "PlanetSun", "Sticky");
  // Glowing has to wrap the finished primary look: it keeps the "PlanetSun" texture and replaces
  // the material and emission.
  sun.primary = Glowing(sun.primary, Color(1.0f, 0.45f, 0.1f, 1));
  sun.blinkEmissive = {true, 0.3f, 1.2f, 0.9f};
  sun.blinkEmissiveColor = Color(1.0f, 0.5f, 0.12f, 1);
  // Replaces the bluish ambient that the planet helper sets with a warm one.
  sun.ambient = Color(0.55f, 0.4f, 0.3f, 1);
  out.push_back({"Planet", 6000, sun});
}

}  // namespace gx::content
