// Native services: rumble through an SDL haptic device, addresses through the desktop's opener
// (xdg-open) started without a shell, quitting by ending the frame loop, notifications through
// the desktop's notification service (libnotify, loaded when present).
#include <SDL.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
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

// libnotify's few calls, looked up at run time so that the game runs without the library.
struct Notify {
  using Init = int (*)(const char*);
  using ServerInfo = int (*)(char**, char**, char**, char**);
  using New = void* (*)(const char*, const char*, const char*);
  using Show = int (*)(void*, void**);
  using Unref = void (*)(void*);
  Init init = nullptr;
  ServerInfo serverInfo = nullptr;
  New create = nullptr;
  Show show = nullptr;
  Unref unref = nullptr;
  bool ok() const { return init && serverInfo && create && show && unref; }
};

class DesktopNotifications : public PushService {
 public:
  std::string name() const override {
    return registered_ ? "the desktop's notification service" : "none (no notification service)";
  }
  void Initialize(const std::string&) override {
    // Without a session bus there is no notification service to ask (and asking could start one).
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    void* lib = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    n_.init = reinterpret_cast<Notify::Init>(dlsym(lib, "notify_init"));
    n_.serverInfo = reinterpret_cast<Notify::ServerInfo>(dlsym(lib, "notify_get_server_info"));
    n_.create = reinterpret_cast<Notify::New>(dlsym(lib, "notify_notification_new"));
    n_.show = reinterpret_cast<Notify::Show>(dlsym(lib, "notify_notification_show"));
    n_.unref = reinterpret_cast<Notify::Unref>(dlsym(lib, "g_object_unref"));
    if (!n_.ok() || !n_.init("Gloopix")) return;
    char *srvName = nullptr, *vendor = nullptr, *version = nullptr, *spec = nullptr;
    registered_ = n_.serverInfo(&srvName, &vendor, &version, &spec) != 0;
  }
  PushIds Ids() override {
    PushIds ids;
    ids.userId = "local-desktop";
    if (registered_) ids.pushToken = "desktop-notifications";
    return ids;
  }
  void Post(const std::string& notification, std::function<void(const std::string&)> onSuccess,
            std::function<void(const std::string&)> onFailure) override {
    JsonValue doc;
    std::string error;
    std::string body;
    if (ParseJson(notification, doc, error))
      if (const JsonValue* c = doc.Find("contents"))
        if (const JsonValue* en = c->Find("en"); en && en->kind == JsonValue::Kind::String) body = en->text;
    if (!registered_ || body.empty()) {
      if (onFailure) onFailure(R"({"errors":["no notification service or no text"]})");
      return;
    }
    // The desktop has no scheduler: the notification shows at once.
    void* n = n_.create("Gloopix", body.c_str(), nullptr);
    const bool shown = n && n_.show(n, nullptr);
    if (n) n_.unref(n);
    if (shown) {
      if (onSuccess) onSuccess(R"({"id":"desktop","recipients":1})");
    } else if (onFailure) {
      onFailure(R"({"errors":["the notification service refused it"]})");
    }
  }

 private:
  Notify n_;
  bool registered_ = false;
};

}  // namespace

std::unique_ptr<PushService> PlatformServices::OpenPushService() { return std::make_unique<DesktopNotifications>(); }

void PlatformServices::RequestCameraPermission() {
  Log::Info("Camera permission: a desktop grants the camera without asking");
}

std::unique_ptr<VibrationDevice> PlatformServices::OpenVibrationDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      return std::make_unique<SdlRumble>(h, SDL_HapticName(i));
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
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::lock_guard lock(g_reportsMutex);
    g_reports.push_back("The desktop's address opener could not open " + url + " (exit status " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  }).detach();
  return true;
}

void PlatformServices::Quit() { Engine::Quit(); }

std::string PlatformServices::PageAddress() { return {}; }

}  // namespace gx
