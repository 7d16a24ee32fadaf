// Native services: rumble through an SDL haptic device, addresses through the desktop's opener
// (xdg-open) started without a shell, quitting by ending the frame loop.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

extern char** environ;

namespace gx {

namespace {

class SdlRumble : public VibrationDevice {
 public:
  SdlRumble(SDL_Haptic* haptic, const char* name) : haptic_(haptic), name_(name ? name : "a haptic device") {}
  ~SdlRumble() override {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  std::string name() const override { return "rumble on " + name_; }
  void Vibrate(int64_t milliseconds, int amplitude) override {
    if (SDL_HapticRumblePlay(haptic_, static_cast<float>(amplitude) / 255.0f, static_cast<Uint32>(milliseconds)) != 0)
      Log::Warning(std::string("The rumble did not start: ") + SDL_GetError());
  }

 private:
  SDL_Haptic* haptic_;
  std::string name_;
};

// The opener's answer comes on a waiting thread; the log is the main thread's, so the lines wait
// here for the end of a frame.
std::mutex g_reportsMutex;
std::vector<std::string> g_reports;

void ReportOpenerFailures() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(g_reportsMutex);
    lines.swap(g_reports);
  }
  for (const std::string& l : lines) Log::Warning(l);
}

}  // namespace

std::unique_ptr<VibrationDevice> PlatformServices::OpenVibrationDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) return std::make_unique<SdlRumble>(h, SDL_HapticName(i));
    SDL_HapticClose(h);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

bool PlatformServices::OpenURL(const std::string& url) {
  // The address is one argument of the opener and never passes through a shell.
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning(std::string("Could not start the desktop's address opener (xdg-open): ") + std::strerror(rc));
    return false;
  }
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::AddHook(FramePhase::EndOfFrame, ReportOpenerFailures);
  }
  // The opener returns at once or soon; waiting for it on the side keeps no zombie behind.
  std::thread([pid, url] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::lock_guard lock(g_reportsMutex);
    g_reports.push_back("The desktop's address opener could not open " + url + " (exit status " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  }).detach();
  return true;
}

void PlatformServices::Quit() { Engine::Quit(); }

}  // namespace gx
