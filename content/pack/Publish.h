// Moving a finished package into the packaged data folder. Other build steps may put files there
// too, so only files this generator wrote are replaced or removed: the list of them is kept
// beside the folder ("<folder>.manifest").
#pragma once

#include <string>

#include "content/pack/Package.h"

namespace gx::content {

// Moves every file of `staged` (a package written under its own root) into `folder`, removes the
// files the previous run published that this one did not, and removes the staging root.
bool Publish(const Package& staged, const std::string& folder);

}  // namespace gx::content
