// The Web Share API: a picture as a PNG file through the page's file helper (share.js: shared where
// the browser can share files, else downloaded); a text or link through the share sheet, else the
// clipboard.
#include <emscripten.h>

#include <map>

#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"

namespace {
// Answers waiting for the browser, keyed by the id that travels through the script and back,
// because a std::function cannot be handed to JavaScript.
std::map<int, gx::ShareSheet::Answer>& Pending() {
  static std::map<int, gx::ShareSheet::Answer> p;
  return p;
}
int nextId = 1;
}  // namespace

// 0 shared, 1 downloaded, 2 copied, 3 opened, 4 cancelled, 5 failed: ShareResult's order.
extern "C" EMSCRIPTEN_KEEPALIVE void gloopix_share_done(int id, int result) {
  auto it = Pending().find(id);
  // An unknown id, or a second report for one already answered, is ignored, so an answer is posted
  // at most once.
  if (it == Pending().end()) return;
  auto answer = it->second;
  Pending().erase(it);
  // Codes outside the enum become 5, Failed: 7 or -1 would otherwise match no enumerator.
  const auto r = static_cast<gx::ShareResult>(result >= 0 && result <= 5 ? result : 5);
  gx::Services::Post([answer, r] { answer(r); });
}

// clang-format off
EM_JS(void, gloopix_share, (int id, const char* pathC, const char* titleC, const char* textC), {
  var path = UTF8ToString(pathC), title = UTF8ToString(titleC), text = UTF8ToString(textC);
  function done(r) { ccall('gloopix_share_done', null, ['number', 'number'], [id, r]); }
  function failed(e) { done(e && e.name === 'AbortError' ? 4 : 5); }
  if (path) {
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { done(5); return; }
    var codes = { shared: 0, downloaded: 1, cancelled: 4, failed: 5 };
    Module['gloopixShareFile'](new Blob([bytes], { type: 'image/png' }), path.split('/').pop(), title, text,
                               function(how) { done(codes[how]); });
    return;
  }
  if (navigator.share) {
    navigator.share({ title: title, text: text }).then(function() { done(0); }, failed);
  } else if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).then(function() { done(2); }, function() { done(5); });
  } else {
    done(5);
  }
});
// clang-format on

namespace gx::ShareSheet {
void PlatformShare(const ShareRequest& request, Answer answer) {
  const int id = nextId++;
  // Stored before the script runs, because the download and read-failure paths call
  // gloopix_share_done before gloopix_share returns.
  Pending()[id] = std::move(answer);
  const std::string title = request.title.empty() ? request.subject : request.title;
  gloopix_share(id, request.filePath.c_str(), title.c_str(), request.text.c_str());
}
}  // namespace gx::ShareSheet
