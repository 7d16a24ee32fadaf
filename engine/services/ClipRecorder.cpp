/*
 * Keeps the state of the one clip between the game and the platform's backend. Start enters
 * Recording only after PlatformStart accepts, Stop enters Saving, and the backend's call to
 * Finished returns to Idle. The shared variables have no lock, so these calls belong on one
 * thread.
 */
#include "engine/services/ClipRecorder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx {

const char* ToString(ClipResult r) {
  switch (r) {
    case ClipResult::Shared: return "shared";
    case ClipResult::Downloaded: return "downloaded";
    case ClipResult::Cancelled: return "cancelled";
    case ClipResult::Failed: return "failed";
    case ClipResult::Saved: return "saved";
  }
  return "failed";
}

namespace ClipRecorder {
namespace {
State current = State::Idle;
std::optional<ClipResult> last;
Answer pending;
std::string savedAt;
float startedAt = 0;
}  // namespace

bool Available() { return PlatformAvailable(); }

bool Start(const ClipDesc& desc, Answer answer) {
  if (current != State::Idle) return false;
  if (!PlatformStart(desc)) {
    Log::Warning("clip: the game cannot be recorded here");
    return false;
  }
  Log::Info("clip: recording");
  current = State::Recording;
  startedAt = Time::realtimeSinceStartup();
  pending = std::move(answer);
  return true;
}

void Stop() {
  if (current != State::Recording) return;
  current = State::Saving;
  PlatformStop();
}

State state() { return current; }
float secondsRecorded() { return current == State::Idle ? 0.0f : Time::realtimeSinceStartup() - startedAt; }
std::optional<ClipResult> lastResult() { return last; }
const std::string& lastPath() { return savedAt; }

void Finished(ClipResult r, const std::string& path) {
  Log::Info(std::string("clip: ") + ToString(r) + (path.empty() ? "" : " as " + path));
  current = State::Idle;
  last = r;
  savedAt = path;
  // Moved out and cleared before the call, with the state already Idle, so the answer can itself
  // start another clip without the new answer being wiped afterwards.
  Answer a = std::move(pending);
  pending = nullptr;
  if (a) a(r);
}
}  // namespace ClipRecorder
}  // namespace gx
