// Runs independent jobs on a few threads. Each job writes only its own result slot, so the output
// does not depend on the scheduling.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace gx::content {

inline void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < count;) job(i);
    });
  for (auto& t : pool) t.join();
}

}  // namespace gx::content
