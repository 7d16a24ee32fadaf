/*
 * Records the share request, then passes it to the platform or, when test answers are queued,
 * takes the oldest of those instead. Both ways end in the same wrapper, which stores and logs the
 * result before it calls the caller's answer.
 */
#include "engine/services/ShareSheet.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"

namespace gx {

const char* ToString(ShareResult r) {
  switch (r) {
    case ShareResult::Shared: return "Shared";
    case ShareResult::Downloaded: return "Downloaded";
    case ShareResult::Copied: return "Copied";
    case ShareResult::Opened: return "Opened";
    case ShareResult::Cancelled: return "Cancelled";
    case ShareResult::Failed: return "Failed";
  }
  return "Failed";
}

namespace ShareSheet {
namespace {
std::deque<ShareResult>& TestAnswers() {
  static std::deque<ShareResult> q;
  return q;
}
std::optional<ShareRequest>& Last() {
  static std::optional<ShareRequest> r;
  return r;
}
std::optional<ShareResult> lastAnswer;
}  // namespace

void Share(const ShareRequest& request, Answer answer) {
  Last() = request;
  lastAnswer.reset();
  // The wrapper is a non-empty function even when the caller gave no answer, so PlatformShare can
  // call it without a check.
  Answer done = [answer](ShareResult r) {
    lastAnswer = r;
    Log::Info(std::string("Share: ") + ToString(r));
    if (answer) answer(r);
  };
  if (!TestAnswers().empty()) {
    const ShareResult r = TestAnswers().front();
    TestAnswers().pop_front();
    // Posted rather than called, so lastResult stays empty until the queue is drained, as with a
    // real share.
    Services::Post([done, r] { done(r); });
    return;
  }
  PlatformShare(request, done);
}

const std::optional<ShareRequest>& lastRequest() { return Last(); }
std::optional<ShareResult> lastResult() { return lastAnswer; }
void QueueTestAnswer(ShareResult r) { TestAnswers().push_back(r); }
void ClearTestAnswers() {
  TestAnswers().clear();
  Last().reset();
  lastAnswer.reset();
}

}  // namespace ShareSheet
}  // namespace gx
