// A short clip of the game's own picture with its sound. On the web: the canvas and the game's
// audio through the browser's MediaRecorder (WebM, or MP4 where that is what it records), then the
// file shared (or downloaded where files cannot be shared). Natively there is no encoder yet:
// Available() is false and the play screen shows no record control.
#pragma once

#include <functional>
#include <optional>

namespace gx {

enum class ClipResult { Shared, Downloaded, Cancelled, Failed };
const char* ToString(ClipResult r);

namespace ClipRecorder {
using Answer = std::function<void(ClipResult)>;
enum class State { Idle, Recording, Saving };

// This build (and browser) can record a clip.
bool Available();
// Starts recording; false (logged) when it cannot or a clip is already under way. The recording
// stops by itself after `maxSeconds` (plus a moment) if Stop never comes. `answer` comes on the
// main thread once the file has been handed over.
bool Start(float maxSeconds, Answer answer);
// Ends the recording; the clip is then shared.
void Stop();
State state();
std::optional<ClipResult> lastResult();

// For the backends.
bool PlatformAvailable();
bool PlatformStart(float maxSeconds);
void PlatformStop();
// The backend's end of a clip, on the main thread.
void Finished(ClipResult r);
}  // namespace ClipRecorder
}  // namespace gx
