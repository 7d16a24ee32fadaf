/*
 * Opens and closes the OpenAL device, and keeps a registry of live clips, voices and sources so
 * that device-wide events can reach them. Update, hooked into the render phase, has each source
 * pass on its settings; SetPaused and Shutdown walk the voices. The module also keeps a clock that
 * stands still while paused.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx::Audio {

namespace {
// Plain pointers that own nothing: an object must untrack itself before it dies.
struct Registry {
  std::unordered_set<AudioClip*> clips;
  std::unordered_set<AudioVoice*> voices;
  std::unordered_set<AudioSource*> sources;
};
// Never destroyed: clips and sources may outlive static destruction order.
Registry& Live() {
  static auto* r = new Registry;
  return *r;
}

ALCdevice* g_device = nullptr;
ALCcontext* g_context = nullptr;
bool g_paused = false;
double g_pausedAt = 0;
double g_pausedTotal = 0;
}  // namespace

bool Init(const char* deviceName) {
  // Closing first makes a repeated call a reopen; it does nothing when no device is open.
  Shutdown();
  RegisterClipLoader();
  g_device = alcOpenDevice(deviceName);
  if (!g_device) {
    Log::Warning(std::string("No sound device") + (deviceName ? " '" + std::string(deviceName) + "'" : "") +
                 ": sounds play silently");
    return false;
  }
  g_context = alcCreateContext(g_device, nullptr);
  // On failure both globals go back to null, so available() is false and a later Shutdown returns
  // early.
  if (!g_context || !alcMakeContextCurrent(g_context)) {
    Log::Warning("The sound device would not start: sounds play silently");
    if (g_context) alcDestroyContext(g_context);
    alcCloseDevice(g_device);
    g_context = nullptr;
    g_device = nullptr;
    return false;
  }
  alListenerf(AL_GAIN, 1);
  const char* name = alcGetString(g_device, ALC_DEVICE_SPECIFIER);
  Log::Info(std::string("Sound device: ") + (name ? name : "(unnamed)"));
  return true;
}

void Shutdown() {
  if (!g_device) return;
  // Voices go before clips because OpenAL refuses to delete a buffer still attached to a source,
  // and both need the context that is dropped next.
  for (AudioVoice* v : Live().voices) v->ReleaseDevice();
  for (AudioClip* c : Live().clips) c->ReleaseDeviceBuffer();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(g_context);
  alcCloseDevice(g_device);
  g_context = nullptr;
  g_device = nullptr;
}

bool available() { return g_context != nullptr; }

void Install() { Engine::AddHook(FramePhase::Render, Update, HookOrder::Audio); }

void Update() {
  for (AudioSource* s : Live().sources) s->Apply();
}

void SetPaused(bool paused) {
  if (paused == g_paused) return;
  double now = Time::unscaledTime();
  if (paused) {
    for (AudioVoice* v : Live().voices) v->Pause();
    g_pausedAt = now;
    g_paused = true;
  } else {
    // Adding the length of the pause keeps Clock() continuous: paused at 10 s and resumed at 14 s,
    // it reads 10 throughout and 11 at 15 s. The flag is cleared before the voices resume, so the
    // clock already runs for them.
    g_pausedTotal += now - g_pausedAt;
    g_paused = false;
    for (AudioVoice* v : Live().voices) v->Resume();
  }
}

bool paused() { return g_paused; }

namespace internal {
double Clock() { return (g_paused ? g_pausedAt : Time::unscaledTime()) - g_pausedTotal; }
void Track(AudioClip* clip) { Live().clips.insert(clip); }
void Untrack(AudioClip* clip) { Live().clips.erase(clip); }
void Track(AudioVoice* voice) { Live().voices.insert(voice); }
void Untrack(AudioVoice* voice) { Live().voices.erase(voice); }
void Track(AudioSource* source) { Live().sources.insert(source); }
void Untrack(AudioSource* source) { Live().sources.erase(source); }
void ForEachVoice(const std::function<void(const AudioVoice&)>& f) {
  for (const AudioVoice* v : Live().voices) f(*v);
}
}  // namespace internal

}  // namespace gx::Audio
