#include "content/catalogue/Catalogue.h"

namespace gx::content {

std::vector<CatalogueEntry> ListedSlimes() {
  std::vector<CatalogueEntry> all;
  AddPlainSlimes(all);
  AddAnimalSlimes(all);
  AddPlanetSlimes(all);
  AddDesignSlimes(all);
  AddGooSlimes(all);
  AddSpecialSlimes(all);
  AddGemSlimes(all);
  AddDevelopmentSlimes(all);
  return all;
}

std::vector<SlimeRecipe> AllSlimeRecords() {
  std::vector<SlimeRecipe> all;
  for (CatalogueEntry& e : ListedSlimes()) all.push_back(std::move(e.recipe));
  for (SlimeRecipe& r : PrivateSlimes()) all.push_back(std::move(r));
  for (SlimeRecipe r : CreationBases()) {
    r.name = "]" + r.name;
    all.push_back(std::move(r));
  }
  for (SlimeRecipe r : DecorationSources()) {
    r.name = ")" + r.name;
    all.push_back(std::move(r));
  }
  return all;
}

}  // namespace gx::content
