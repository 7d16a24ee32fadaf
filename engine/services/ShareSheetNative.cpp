// The desktop has no share sheet: the picture is opened with the desktop's opener (xdg-open), and
// a link (only http and https) in the browser.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/Spawn.h"

namespace gx::ShareSheet {

void PlatformShare(const ShareRequest& request, Answer answer) {
  ShareResult r = ShareResult::Failed;
  if (!request.filePath.empty()) {
    if (!Files::Exists(request.filePath))
      Log::Warning("Nothing to share: " + request.filePath + " is missing");
    else if (!Spawn::OnPath("xdg-open"))
      Log::Warning("No desktop opener (xdg-open) to share " + request.filePath);
    else if (Spawn::Detached({"xdg-open", request.filePath}))
      r = ShareResult::Opened;
  } else {
    const std::string& t = request.text;
    if (t.rfind("https://", 0) != 0 && t.rfind("http://", 0) != 0)
      Log::Warning("Only web links are opened: " + t);
    else if (Spawn::OnPath("xdg-open") && Spawn::Detached({"xdg-open", t}))
      r = ShareResult::Opened;
    else
      Log::Warning("No desktop opener (xdg-open) for " + t);
  }
  Services::Post([answer, r] { answer(r); });
}

}  // namespace gx::ShareSheet
