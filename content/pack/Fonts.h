// The interface font files (Comfortaa, from Debian's open-licensed font package) with their
// licence texts, copied into "Fonts/".
#pragma once

#include <string>

#include "content/pack/Package.h"

namespace gx::content {

// `fontDir` holds the .ttf files, `docDir` the package's copyright file and compressed licence.
bool WriteFonts(Package& pkg, const std::string& fontDir, const std::string& docDir);

}  // namespace gx::content
