#include "game/sim/SpringSchedule.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace gx {

std::vector<SpringLanes> ScheduleSprings(std::span<const SpringEnds> plain, int vertexCount) {
  const size_t n = plain.size();
  // The springs that wait for each spring: the next ones at either of its ends.
  std::vector<int> last(static_cast<size_t>(vertexCount), -1);
  std::vector<int> waitsFor(n, 0);
  std::vector<std::pair<int, int>> next(n, {-1, -1});
  for (size_t s = 0; s < n; ++s) {
    for (int v : {plain[s].from, plain[s].to}) {
      int& before = last[static_cast<size_t>(v)];
      if (before >= 0) {
        auto& [a, b] = next[static_cast<size_t>(before)];
        (a < 0 ? a : b) = static_cast<int>(s);
        ++waitsFor[s];
      }
      before = static_cast<int>(s);
    }
  }
  // The longest chain of springs that wait on each one, counting itself.
  std::vector<int> chain(n, 1);
  for (size_t s = n; s-- > 0;)
    for (int t : {next[s].first, next[s].second})
      if (t >= 0) chain[s] = std::max(chain[s], chain[static_cast<size_t>(t)] + 1);

  // Free springs, longest chain first, then the plain order.
  auto later = [&](int a, int b) {
    const size_t ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    return chain[ua] != chain[ub] ? chain[ua] < chain[ub] : a > b;
  };
  std::priority_queue<int, std::vector<int>, decltype(later)> free(later);
  for (size_t s = 0; s < n; ++s)
    if (waitsFor[s] == 0) free.push(static_cast<int>(s));

  std::vector<SpringLanes> groups;
  std::vector<int> freedNow, freedBefore;  // by the group just made, and by the one before it
  size_t placed = 0;
  while (placed < n) {
    SpringLanes lanes;  // all spare when nothing may go yet
    for (int k = 0; k < 4 && !free.empty(); ++k) {
      lanes.spring[k] = free.top();
      free.pop();
    }
    for (int s : freedBefore) free.push(s);
    freedBefore.clear();
    for (int s : lanes.spring) {
      if (s < 0) continue;
      ++placed;
      for (int t : {next[static_cast<size_t>(s)].first, next[static_cast<size_t>(s)].second})
        if (t >= 0 && --waitsFor[static_cast<size_t>(t)] == 0) freedNow.push_back(t);
    }
    std::swap(freedNow, freedBefore);
    groups.push_back(lanes);
  }
  return groups;
}

}  // namespace gx
