#include "engine/services/ClipRecorder.h"

#include <string>

#include "engine/core/Log.h"

namespace gx {

const char* ToString(ClipResult r) {
  switch (r) {
    case ClipResult::Shared: return "shared";
    case ClipResult::Downloaded: return "downloaded";
    case ClipResult::Cancelled: return "cancelled";
    case ClipResult::Failed: return "failed";
  }
  return "failed";
}

namespace ClipRecorder {
namespace {
State current = State::Idle;
std::optional<ClipResult> last;
Answer pending;
}  // namespace

bool Available() { return PlatformAvailable(); }

bool Start(float maxSeconds, Answer answer) {
  if (current != State::Idle) return false;
  if (!PlatformStart(maxSeconds)) {
    Log::Warning("clip: this browser cannot record the game");
    return false;
  }
  Log::Info("clip: recording");
  current = State::Recording;
  pending = std::move(answer);
  return true;
}

void Stop() {
  if (current != State::Recording) return;
  current = State::Saving;
  PlatformStop();
}

State state() { return current; }
std::optional<ClipResult> lastResult() { return last; }

void Finished(ClipResult r) {
  Log::Info(std::string("clip: ") + ToString(r));
  current = State::Idle;
  last = r;
  Answer a = std::move(pending);
  pending = nullptr;
  if (a) a(r);
}
}  // namespace ClipRecorder
}  // namespace gx
