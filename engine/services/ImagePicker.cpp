/*
 * Lets one picture pick run at a time and answers it from the test queue or through the platform's
 * picker. The open flag is set before either path starts and cleared when the answer arrives, so
 * each path has to answer, even for a cancelled pick.
 */
#include "engine/services/ImagePicker.h"

#include <deque>

#include "engine/services/ServiceQueue.h"

namespace gx::ImagePicker {
namespace {
std::deque<std::optional<std::string>>& TestAnswers() {
  static std::deque<std::optional<std::string>> q;
  return q;
}
bool open = false;
}  // namespace

const char* ToString(Permission p) {
  switch (p) {
    case Permission::Denied: return "Denied";
    case Permission::Granted: return "Granted";
    case Permission::ShouldAsk: return "ShouldAsk";
  }
  return "Denied";
}

Permission GetImageFromGallery(Answer answer, const std::string& title, const std::string& mimeType) {
  if (open) return Permission::Granted;  // one picker at a time; the open one answers
  open = true;
  Answer done = [answer](const std::optional<std::string>& path) {
    // Cleared before the caller is told, so that the answer itself may start the next pick.
    open = false;
    if (answer) answer(path);
  };
  if (!TestAnswers().empty()) {
    auto path = TestAnswers().front();
    TestAnswers().pop_front();
    Services::Post([done, path] { done(path); });
  } else {
    PlatformPick(done, title, mimeType);
  }
  return Permission::Granted;
}

bool isOpen() { return open; }
void QueueTestAnswer(std::optional<std::string> path) { TestAnswers().push_back(std::move(path)); }
void ClearTestAnswers() {
  TestAnswers().clear();
  // A pick still waiting no longer blocks the next one.
  open = false;
}

}  // namespace gx::ImagePicker
