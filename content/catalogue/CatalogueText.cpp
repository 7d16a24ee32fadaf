/*
 * Turns the catalogue into plain text, rebuilding the recipe lists on each call and reading only
 * names, categories and prices from them.
 */
#include "content/catalogue/CatalogueText.h"

#include "content/catalogue/Catalogue.h"

namespace gx::content {

namespace {
std::string JoinLines(const std::vector<SlimeRecipe>& recipes) {
  std::string text;
  for (const SlimeRecipe& r : recipes) text += (text.empty() ? "" : "\n") + r.name;
  return text;
}
}  // namespace

std::string ElementsText() {
  std::string text;
  std::string category;
  for (const CatalogueEntry& e : ListedSlimes()) {
    // A header is written when the category changes, so this needs ListedSlimes to keep each
    // category together. The text starts with "--->Plain<---", then "DefaultGoo;0".
    if (e.category != category) {
      category = e.category;
      text += "--->" + category + "<---\n";
    }
    text += e.recipe.name + ";" + std::to_string(e.price) + "\n";
  }
  for (const SlimeRecipe& r : PrivateSlimes()) text += r.name + "\n";
  // These prefixes must match the ones AllSlimeRecords puts on the record names.
  for (const SlimeRecipe& r : CreationBases()) text += "]" + r.name + "\n";
  for (const SlimeRecipe& r : DecorationSources()) text += ")" + r.name + "\n";
  return text;
}

std::string CreationBaseListText() { return JoinLines(CreationBases()); }
std::string DecorationListText() { return JoinLines(DecorationSources()); }

}  // namespace gx::content
