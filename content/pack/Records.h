// The slime files: every recipe written as "Data/<name>.slimedat" with the game's own slime-file
// writer.
#pragma once

#include "content/look/SlimeRecipe.h"
#include "content/pack/Package.h"
#include "game/slimes/SlimeProperties.h"

namespace gx::content {

// The record a recipe becomes, as the game would capture it (current version everywhere).
SlimeProperties ToRecord(const SlimeRecipe& recipe);
bool WriteSlimeRecords(Package& pkg);

}  // namespace gx::content
