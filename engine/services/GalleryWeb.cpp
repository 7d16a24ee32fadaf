// A browser has no photo gallery of its own: the picture is downloaded under the album's name
// pattern, which a phone's browser puts into its downloads (and offers to the photo library).
#include <emscripten.h>

#include "engine/services/Gallery.h"
#include "engine/services/ServiceQueue.h"

// clang-format off
// clang-format off
EM_JS(int, gloopix_gallery_download, (const char* pathC, const char* nameC), {
  var bytes;
  try { bytes = FS.readFile(UTF8ToString(pathC)); } catch (e) { return 0; }
  var a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  a.download = UTF8ToString(nameC);
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  return 1;
});
// clang-format on
// clang-format on

namespace gx::Gallery {
namespace {
int saved = 0;
}
std::string PicturesFolder() { return ""; }
void PlatformSave(const std::string& existingPath, const std::string& album, const std::string& namePattern,
                  Answer answer) {
  const std::string name = album + "-" + NameFor(namePattern, ++saved);
  SaveResult r;
  r.ok = gloopix_gallery_download(existingPath.c_str(), name.c_str()) != 0;
  r.path = name;
  r.downloaded = r.ok;
  Services::Post([answer, r] { answer(r); });
}
}  // namespace gx::Gallery
