// The packaged slimes: the listed catalogue in display order (categories and prices), the private
// slimes of painting and camera mode, the creation bases and the decoration sources.
#pragma once

#include <string>
#include <vector>

#include "content/look/SlimeRecipe.h"

namespace gx::content {

// Listed slimes, grouped by category in display order.
std::vector<CatalogueEntry> ListedSlimes();
void AddPlainSlimes(std::vector<CatalogueEntry>& out);
void AddAnimalSlimes(std::vector<CatalogueEntry>& out);
void AddPlanetSlimes(std::vector<CatalogueEntry>& out);
void AddDesignSlimes(std::vector<CatalogueEntry>& out);
void AddGooSlimes(std::vector<CatalogueEntry>& out);
void AddSpecialSlimes(std::vector<CatalogueEntry>& out);
void AddGemSlimes(std::vector<CatalogueEntry>& out);
void AddDevelopmentSlimes(std::vector<CatalogueEntry>& out);

// "PRIVATE_painting_slime" and "PRIVATE_camera_slime".
std::vector<SlimeRecipe> PrivateSlimes();
// Creation bases by their list name ("Water", ...); their records are "]" + name.
std::vector<SlimeRecipe> CreationBases();
// Decoration sources by their list name ("Beads", ...); their records are ")" + name.
std::vector<SlimeRecipe> DecorationSources();

// The decoration list's plain choice (no pieces): the default goo as a tile shows it.
SlimeRecipe PlainDecorationTile();

// Every recipe that becomes a slime file, with its record name ("]Water", ")Beads", ...).
std::vector<SlimeRecipe> AllSlimeRecords();

}  // namespace gx::content
