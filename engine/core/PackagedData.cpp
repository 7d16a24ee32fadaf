#include "engine/core/PackagedData.h"

#include <utility>
#include <vector>

namespace gx::PackagedData {
namespace {
bool g_arriving = false;
std::vector<std::function<void()>>& Waiting() {
  static std::vector<std::function<void()>> w;
  return w;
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

void Arrived() {
  g_arriving = false;
  // A call may ask for more waiting calls; those run at once now.
  std::vector<std::function<void()>> calls;
  calls.swap(Waiting());
  for (auto& c : calls) c();
}

void Reset() {
  g_arriving = false;
  Waiting().clear();
}
}  // namespace gx::PackagedData
