/*
 * Gathers the recipes of the category builders, orders them for display, then joins them with the
 * private slimes, bases and decoration sources into one flat set of records.
 */
#include "content/catalogue/Catalogue.h"

#include <algorithm>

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
  // Within a category the list runs from cheapest to dearest: the free slimes first, then a
  // steady climb.
  std::vector<std::string> order;
  // The first entry seen of a category sets its rank, so the order of the Add calls above decides
  // it.
  for (const CatalogueEntry& e : all)
    if (std::find(order.begin(), order.end(), e.category) == order.end()) order.push_back(e.category);
  auto rank = [&](const CatalogueEntry& e) {
    return std::find(order.begin(), order.end(), e.category) - order.begin();
  };
  // Stable, so entries of equal price stay in the order they were added.
  std::stable_sort(all.begin(), all.end(), [&](const CatalogueEntry& a, const CatalogueEntry& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a.price < b.price;
  });
  return all;
}

std::vector<SlimeRecipe> AllSlimeRecords() {
  std::vector<SlimeRecipe> all;
  for (CatalogueEntry& e : ListedSlimes()) all.push_back(std::move(e.recipe));
  for (SlimeRecipe& r : PrivateSlimes()) all.push_back(std::move(r));
  for (SlimeRecipe r : CreationBases()) {
    // The prefix keeps names apart: "Glitter" is both a base and a decoration source, giving
    // "]Glitter" and ")Glitter".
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
