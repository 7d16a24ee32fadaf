// Browser services: navigator.vibrate, a new tab for addresses, and no quitting (a tab cannot
// close itself).
#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx {

namespace {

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

}  // namespace gx
