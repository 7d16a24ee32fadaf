// The packaged data folder the build wrote next to the game binary, for tests that load from it.
#pragma once

#include <cstdlib>
#include <string>

namespace gx::test {

inline std::string PackagedAssetsDir() {
  const char* bin = std::getenv("GLOOPIX_BINARY_DIR");
  return std::string(bin ? bin : ".") + "/apps/gloopix/assets";
}

}  // namespace gx::test
