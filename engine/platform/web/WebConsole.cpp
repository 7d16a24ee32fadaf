#include "engine/platform/web/WebConsole.h"

#include <string>

#include <emscripten.h>

#include "engine/core/Settings.h"

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* gloopix_settings_get(const char* key) {
  static std::string value;
  value = gx::Settings::GetString(key);
  return value.c_str();
}

EMSCRIPTEN_KEEPALIVE int gloopix_settings_set(const char* key, const char* value) {
  gx::Settings::SetString(key, value);
  return gx::Settings::Save() ? 1 : 0;
}
}

namespace {
EM_JS(void, gx_web_console_install, (), {
    Module['gloopix'] = Module['gloopix'] || {};
    Module['gloopix'].settings = {
      get: function(key) { return ccall('gloopix_settings_get', 'string', ['string'], [String(key)]); },
      set: function(key, value) {
        return !!ccall('gloopix_settings_set', 'number', ['string', 'string'], [String(key), String(value)]);
      },
    };
});
}  // namespace

namespace gx {

void WebConsole::Install() { gx_web_console_install(); }

}  // namespace gx
