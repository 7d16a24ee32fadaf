// The sound device (OpenAL) and the audio module's frame work. Without a device (none present,
// or it cannot be opened) everything still works and is silent: sources report playing for the
// length of their clips as if they were heard.
#pragma once

#include <functional>

namespace gx {
class AudioClip;
class AudioSource;
class AudioVoice;
}  // namespace gx

namespace gx::Audio {
// Opens the default device (or the named one) and registers the clip loader ("Audio/Name" finds
// Name.ogg or Name.wav in the packaged folder). Returns false, after one log line, when it plays
// silently. Calling it again reopens.
bool Init(const char* deviceName = nullptr);
void Shutdown();
bool available();
// Adds the render-phase hook that hands sources' volume, pitch and loop changes to the device
// (once at start-up, again after Engine::ClearHooks).
void Install();
void Update();

// Holds every sound where it is (the app lost focus) and lets it go on again. Sources started
// while paused wait too.
void SetPaused(bool paused);
bool paused();

void RegisterClipLoader();

namespace internal {
// Seconds that pass while not paused; the silent stand-in for a device's playback position.
double Clock();
// What the device has to reach when it pauses, resumes or closes.
void Track(AudioClip* clip);
void Untrack(AudioClip* clip);
void Track(AudioVoice* voice);
void Untrack(AudioVoice* voice);
void Track(AudioSource* source);
void Untrack(AudioSource* source);
// Every voice there is, started or not (the recording of the mix reads them).
void ForEachVoice(const std::function<void(const AudioVoice&)>& f);
}  // namespace internal
}  // namespace gx::Audio
