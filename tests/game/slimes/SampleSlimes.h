// Slime records for tests: the typical capture the benchmarks and the interop peer use, with a gap
// among its decoration materials.
#pragma once

#include <string>

#include "bench/slimes/TypicalSlime.h"

namespace gx::test {

inline MaterialProperties SampleMaterial(const std::string& name, float seed) {
  return bench::TypicalMaterial(name, seed);
}

inline SlimeProperties SampleSlime(float seed = 0.25f) {
  SlimeProperties s = bench::TypicalSlime(seed);
  s.DecorationMaterials->insert(s.DecorationMaterials->begin() + 1, std::nullopt);
  return s;
}

}  // namespace gx::test
