/*
 * Hands picture saves to the platform and wraps the caller's answer so that a failed save is
 * logged before the caller hears of it. A queued test answer is used up first: false posts an
 * empty, failed result without reaching the platform, while true goes on to the real save.
 */
#include "engine/services/Gallery.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"

namespace gx::Gallery {
namespace {
std::deque<bool>& TestAnswers() {
  static std::deque<bool> q;
  return q;
}
}  // namespace

std::string NameFor(const std::string& pattern, int n) {
  std::string out = pattern;
  if (auto at = out.find("{0}"); at != std::string::npos) return out.replace(at, 3, std::to_string(n));
  const auto dot = out.rfind('.');
  // The last dot marks the extension: "Slime.png" with 3 gives "Slime3.png", and "Slime" gives
  // "Slime3".
  return dot == std::string::npos ? out + std::to_string(n) : out.insert(dot, std::to_string(n));
}

int SaveImageToGallery(const std::string& existingPath, const std::string& album, const std::string& namePattern,
                       Answer answer) {
  Answer done = [answer, existingPath](const SaveResult& r) {
    if (!r.ok) Log::Warning("Could not save " + existingPath + " to the gallery");
    if (answer) answer(r);
  };
  if (!TestAnswers().empty()) {
    const bool ok = TestAnswers().front();
    TestAnswers().pop_front();
    if (!ok) {
      Services::Post([done] { done({}); });
      return 1;
    }
  }
  PlatformSave(existingPath, album, namePattern, done);
  return 1;
}

void QueueTestAnswer(bool ok) { TestAnswers().push_back(ok); }
void ClearTestAnswers() { TestAnswers().clear(); }

}  // namespace gx::Gallery
