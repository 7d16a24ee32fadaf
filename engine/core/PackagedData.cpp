/*
 * Holds back callbacks while a flag says data is still coming, then runs them in batches. A call
 * waits in one list, moves to the landing queue when Arrived clears the flag, and runs from there.
 */
#include "engine/core/PackagedData.h"

#include <deque>
#include <utility>
#include <vector>

namespace gx::PackagedData {
namespace {
bool g_arriving = false;
std::vector<std::function<void()>>& Waiting() {
  static std::vector<std::function<void()>> w;
  return w;
}
// Landed, still to run.
std::deque<std::function<void()>>& Landing() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

bool arriving() { return g_arriving; }

void WhenComplete(std::function<void()> then) {
  if (!then) return;
  if (!g_arriving) {
    then();
    return;
  }
  Waiting().push_back(std::move(then));
}

void SetArriving() { g_arriving = true; }

void Arrived(size_t atMost) {
  g_arriving = false;
  // A call may ask for more waiting calls; those run at once now.
  std::deque<std::function<void()>>& queue = Landing();
  // Appended behind calls left from an earlier batch, so order is kept: 5 waiting calls with
  // atMost 2 run as 2, 2, 1.
  for (auto& c : Waiting()) queue.push_back(std::move(c));
  Waiting().clear();
  for (size_t n = 0; n < atMost && !queue.empty(); ++n) {
    // Taken off the queue before it runs, so a call that re-enters Arrived or Reset can't disturb
    // it.
    std::function<void()> call = std::move(queue.front());
    queue.pop_front();
    call();
  }
}

bool landing() { return !Landing().empty(); }

void Reset() {
  g_arriving = false;
  Waiting().clear();
  Landing().clear();
}
}  // namespace gx::PackagedData
