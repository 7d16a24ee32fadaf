// The desktop's file chooser, run on a thread of its own so the game keeps drawing meanwhile.
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/ImagePicker.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Spawn.h"

namespace gx::ImagePicker {

// The detached thread can outlive this call, so the lambda holds copies of the answer and the
// arguments, and the result returns through Services::Post to run on the main thread.
void PlatformPick(Answer answer, const std::string& title, const std::string& mimeType) {
  const std::string pattern = mimeType == "image/png" ? "*.png" : "*.png *.jpg *.jpeg";
  std::vector<std::string> argv;
  if (Spawn::OnPath("zenity"))
    argv = {"zenity", "--file-selection", "--title=" + title, "--file-filter=" + title + " | " + pattern};
  else if (Spawn::OnPath("kdialog"))
    argv = {"kdialog", "--title", title, "--getopenfilename", ".", pattern};
  if (argv.empty()) {
    Log::Warning("No file chooser on this desktop (zenity or kdialog): no picture can be picked");
    // Posted and not called directly, so the caller gets its answer after this function returns,
    // as with a real chooser.
    Services::Post([answer] { answer(std::nullopt); });
    return;
  }
  std::thread([answer, argv] {
    std::optional<std::string> out = Spawn::Capture(argv);
    // Trailing line ends are cut: "/a/b.png\n" gives "/a/b.png", and a lone "\n" counts as no
    // choice.
    if (out) {
      while (!out->empty() && (out->back() == '\n' || out->back() == '\r')) out->pop_back();
      if (out->empty()) out.reset();
    }
    Services::Post([answer, out] { answer(out); });
  }).detach();
}

}  // namespace gx::ImagePicker
