// The desktop has no share sheet: the picture is opened with the desktop's opener (xdg-open), and
// a link (only http and https) in the browser.
#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/Spawn.h"

namespace gx::ShareSheet {
namespace {

// The opener's answer comes when it has ended: a failure to open is reported as one.
void Open(const std::string& target, Answer answer) {
  // Only the shared pointer crosses to the reaping thread; the answer runs on the main thread.
  auto shared = std::make_shared<Answer>(std::move(answer));
  const bool started = Spawn::OnPath("xdg-open") && Spawn::Detached({"xdg-open", target}, [shared, target](int status) {
                         Services::Post([shared, target, status] {
                           if (status != 0)
                             Log::Warning("The desktop opener (xdg-open) could not open " + target + " (exit status " +
                                          std::to_string(status) + ")");
                           if (*shared) (*shared)(status == 0 ? ShareResult::Opened : ShareResult::Failed);
                         });
                       });
  if (!started) {
    Log::Warning("No desktop opener (xdg-open) for " + target);
    Services::Post([shared] {
      if (*shared) (*shared)(ShareResult::Failed);
    });
  }
}

}  // namespace

void PlatformShare(const ShareRequest& request, Answer answer) {
  if (!request.filePath.empty()) {
    if (Files::Exists(request.filePath)) return Open(request.filePath, std::move(answer));
    Log::Warning("Nothing to share: " + request.filePath + " is missing");
  } else {
    const std::string& t = request.text;
    if (t.rfind("https://", 0) == 0 || t.rfind("http://", 0) == 0) return Open(t, std::move(answer));
    Log::Warning("Only web links are opened: " + t);
  }
  Services::Post([answer] { answer(ShareResult::Failed); });
}

}  // namespace gx::ShareSheet
