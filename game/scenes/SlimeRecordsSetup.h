// Connects the slime component to the slime records: how a named slime is loaded and applied, and
// where user slimes are kept.
#pragma once

#include <memory>

namespace gx {

class Material;

namespace SlimeRecordsSetup {
// Sets SlimePhysics::Records() (once per process is enough; again does no harm).
void Install();
// The sheet's material before any record is applied.
std::shared_ptr<Material> PlaceholderMaterial();
}  // namespace SlimeRecordsSetup

}  // namespace gx
