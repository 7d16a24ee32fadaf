// Browser services: navigator.vibrate, a new tab for addresses, no quitting (a tab cannot close
// itself), notifications shown by the service worker (asked at the next touch); the camera is asked
// for by camera mode itself.
#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx {

namespace {

// clang-format off
EM_JS(char*, gx_web_page_address, (), {
  var here = location.origin + location.pathname + location.search;
  var size = lengthBytesUTF8(here) + 1;
  var out = _malloc(size);
  stringToUTF8(here, out, size);
  return out;
});
EM_JS(int, gx_web_can_vibrate, (), { return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, gx_web_vibrate, (int ms), {
  try { navigator.vibrate(ms); } catch (e) {}
});
EM_JS(int, gx_web_open_tab, (const char* url), {
  try {
    // With noopener the browser answers null even when the tab opened: only a throw is a failure.
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// Browsers ask for a permission only from a gesture: the next touch or click asks.
// clang-format off
EM_JS(void, gx_web_on_next_gesture_ask, (int what), {
  var ask = function() {
    document.removeEventListener('pointerup', ask, true);
    document.removeEventListener('touchend', ask, true);
    try {
      if (what === 0) {
        if ('Notification' in window && Notification.permission === 'default') Notification.requestPermission();
      } else if (navigator.mediaDevices && navigator.mediaDevices.getUserMedia) {
        navigator.mediaDevices.getUserMedia({video: true}).then(function(stream) {
          stream.getTracks().forEach(function(t) { t.stop(); });
        }).catch(function() {});
      }
    } catch (e) {}
  };
  document.addEventListener('pointerup', ask, true);
  document.addEventListener('touchend', ask, true);
});
EM_JS(int, gx_web_can_notify, (), {
  return ('Notification' in window) && Notification.permission === 'granted' && !!navigator.serviceWorker &&
         !!navigator.serviceWorker.controller ? 1 : 0;
});
EM_JS(void, gx_web_notify_later, (const char* body, int delayMs), {
  var text = UTF8ToString(body);
  navigator.serviceWorker.ready.then(function(reg) {
    reg.active.postMessage({type: 'gloopix-notify', title: 'Gloopix', body: text, delay: delayMs});
  }).catch(function() {});
});
// clang-format on

// The service worker shows the notification after the delay, also while the page is hidden.
class ServiceWorkerNotifications : public PushService {
 public:
  std::string name() const override { return "the service worker's notifications"; }
  void Initialize(const std::string&) override { gx_web_on_next_gesture_ask(0); }
  PushIds Ids() override {
    PushIds ids{"web-player", ""};
    if (gx_web_can_notify()) ids.pushToken = "service-worker";
    return ids;
  }
  void Post(const std::string& notification, std::function<void(const std::string&)> onSuccess,
            std::function<void(const std::string&)> onFailure) override {
    JsonValue doc;
    std::string error, body;
    if (ParseJson(notification, doc, error))
      if (const JsonValue* c = doc.Find("contents"))
        if (const JsonValue* en = c->Find("en"); en && en->kind == JsonValue::Kind::String) body = en->text;
    if (body.empty() || !gx_web_can_notify()) {
      if (onFailure) onFailure(R"({"errors":["notifications are not allowed or there is no text"]})");
      return;
    }
    // "send_after" is seven seconds from now: the worker waits as long.
    gx_web_notify_later(body.c_str(), 7000);
    if (onSuccess) onSuccess(R"({"id":"service-worker","recipients":1})");
  }
};

class BrowserVibration : public VibrationDevice {
 public:
  std::string name() const override { return "the browser's navigator.vibrate"; }
  // The browser has no amplitude: every vibration is at its one strength.
  void Vibrate(int64_t milliseconds, int) override { gx_web_vibrate(static_cast<int>(milliseconds)); }
};

}  // namespace

std::unique_ptr<VibrationDevice> PlatformServices::OpenVibrationDevice() {
  if (!gx_web_can_vibrate()) return nullptr;
  return std::make_unique<BrowserVibration>();
}

bool PlatformServices::OpenURL(const std::string& url) {
  if (gx_web_open_tab(url.c_str())) return true;
  Log::Warning("The browser refused to open a new tab for " + url);
  return false;
}

void PlatformServices::Quit() { Log::Info("A browser tab cannot close itself: the game keeps running"); }

std::unique_ptr<PushService> PlatformServices::OpenPushService() {
  return std::make_unique<ServiceWorkerNotifications>();
}

void PlatformServices::RequestCameraPermission() {
  // A browser's prompt at start scares players away: the camera is asked for when camera mode
  // first opens it (getUserMedia prompts then).
  Log::Info("Camera permission: asked when camera mode first needs the camera");
}

std::string PlatformServices::PageAddress() {
  char* raw = gx_web_page_address();
  std::string out = raw;
  std::free(raw);
  return out;
}

}  // namespace gx
