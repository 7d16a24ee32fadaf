#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace gx {

namespace {
// Both folders are made by the page before main: "/assets" by the data package, "/data" by storage.js.
constexpr const char* kPackaged = "/assets";
constexpr const char* kWritable = "/data";

// clang-format off
EM_JS(int, gx_web_storage_read_only, (), {
  var s = Module['gloopixStorage'];
  return s && (s.readOnly || s.failed) ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, gx_web_storage_flush, (), {
  if (Module['gloopixStorage']) Module['gloopixStorage'].flush();
});
// clang-format on
}  // namespace

void WebStorage::Start() {
  DataFolders::SetPackaged(kPackaged);
  DataFolders::SetWritable(kWritable);
  if (readOnly()) Log::Warning("The saved data belongs to another tab or is unavailable: this tab keeps nothing");
  Files::SetAfterWriteHook([] { gx_web_storage_flush(); });
}

bool WebStorage::readOnly() { return gx_web_storage_read_only() != 0; }

}  // namespace gx
