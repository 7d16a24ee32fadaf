// Replaces the global allocation functions of the benchmark binary with counting ones.
#pragma once

namespace gx::bench {
long HeapAllocations();  // allocations since the program started
}  // namespace gx::bench
