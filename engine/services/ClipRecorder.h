// A short clip of the game's own picture with its sound. The picture is taken once the scene is
// drawn and before the interface is, so the buttons stay out of the clip and the player keeps them.
// On the web: a copy of the canvas and the game's audio through the browser's MediaRecorder (WebM,
// or MP4 where that is what it records), then the file shared (or downloaded where files cannot be
// shared). Natively: the window read back and the game's mix, encoded on a worker thread into an
// MP4 file in the gallery's album, which is then opened with the desktop's opener as pictures are.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gx {

enum class ClipResult { Shared, Downloaded, Cancelled, Failed, Saved };
const char* ToString(ClipResult r);

struct ClipDesc {
  float maxSeconds = 15;
  std::string album;          // natively: the gallery album the file goes to
  std::string name = "Clip";  // the file's name without extension (natively a number follows)
  std::string title, text;    // for the share sheet
};

namespace ClipRecorder {
using Answer = std::function<void(ClipResult)>;
enum class State { Idle, Recording, Saving };

// This build (and browser) can record a clip.
bool Available();
// Starts recording; false (logged) when it cannot or a clip is already under way. The recording
// stops by itself after `maxSeconds` (plus a moment) if Stop never comes. `answer` comes on the
// main thread once the file has been handed over.
bool Start(const ClipDesc& desc, Answer answer);
// Ends the recording; the clip is then shared.
void Stop();
State state();
// Real seconds since the clip under way started (0 when none is).
float secondsRecorded();
std::optional<ClipResult> lastResult();
// Natively, where the last clip was saved (empty before any, or when it failed).
const std::string& lastPath();

// For the backends.
bool PlatformAvailable();
bool PlatformStart(const ClipDesc& desc);
void PlatformStop();
// Once a frame, after the scene is drawn and before the interface (the services' render hook).
void PlatformFrame();
// The backend's end of a clip, on the main thread; `path` where the file was saved natively.
void Finished(ClipResult r, const std::string& path = {});
}  // namespace ClipRecorder
}  // namespace gx
