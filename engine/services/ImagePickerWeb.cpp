// The browser's file input, limited to the picture type. The chosen file's size is looked at
// first: one above the pictures' limit is never read. Otherwise it is written into the in-memory
// file system, its path handed back, and the copy removed once the answer has run. Closing the
// chooser without a file answers none when the page regains focus.
#include <emscripten.h>

#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/PictureFile.h"

#include "engine/services/ImagePicker.h"
#include "engine/services/ServiceQueue.h"

namespace {
std::map<int, gx::ImagePicker::Answer>& Pending() {
  static std::map<int, gx::ImagePicker::Answer> p;
  return p;
}
int nextId = 1;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gloopix_image_picked(int id, const char* path, double refusedBytes) {
  auto it = Pending().find(id);
  if (it == Pending().end()) return;
  auto answer = it->second;
  Pending().erase(it);
  if (refusedBytes > 0)
    gx::Log::Warning("The picked file is " + std::to_string(static_cast<long long>(refusedBytes)) +
                     " bytes, more than a picture may be (" + std::to_string(gx::PictureFile::kMaxFileBytes) +
                     "); it is not read");
  std::optional<std::string> p;
  if (path && *path) p = std::string(path);
  gx::Services::Post([answer, p] {
    answer(p);
    if (p) std::remove(p->c_str());  // read by now: the copy goes
  });
}

// clang-format off
EM_JS(void, gloopix_pick_file, (int id, const char* mime, double limit), {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = UTF8ToString(mime);
  input.style.display = 'none';
  var answered = false;
  function answer(path, refused) {
    if (answered) return;
    answered = true;
    input.remove();
    ccall('gloopix_image_picked', null, ['number', 'string', 'number'], [id, path, refused || 0]);
  }
  input.addEventListener('change', function() {
    var f = input.files && input.files[0];
    if (!f) { answer(""); return; }
    if (f.size > limit) { answer("", f.size); return; }
    f.arrayBuffer().then(function(buf) {
      try { FS.mkdir('/picked'); } catch (e) {}
      var path = '/picked/picked-' + id + '.png';
      FS.writeFile(path, new Uint8Array(buf));
      answer(path);
    }).catch(function() { answer(""); });
  });
  input.addEventListener('cancel', function() { answer(""); });
  document.body.appendChild(input);
  input.click();
});
// clang-format on

namespace gx::ImagePicker {
void PlatformPick(Answer answer, const std::string&, const std::string& mimeType) {
  const int id = nextId++;
  Pending()[id] = std::move(answer);
  gloopix_pick_file(id, mimeType.c_str(), static_cast<double>(PictureFile::kMaxFileBytes));
}
}  // namespace gx::ImagePicker
