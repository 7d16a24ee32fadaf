// Handing a picture or a link to the device. On the web: the Web Share API (the picture as a file
// where the browser can share files, else a download; a link through the share sheet or the
// clipboard). Natively: the saved picture opened with the desktop's opener, a link in the browser.
// Tests and scripts can queue the answer instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gx {

struct ShareRequest {
  std::string filePath;  // a picture to share; empty: share the text
  std::string subject, title, text;
};

enum class ShareResult { Shared, Downloaded, Copied, Opened, Cancelled, Failed };
const char* ToString(ShareResult r);

namespace ShareSheet {
using Answer = std::function<void(ShareResult)>;
// Opens the share sheet; `answer` (optional) comes on the main thread in a later frame.
void Share(const ShareRequest& request, Answer answer = nullptr);
// The last request made (tests, the state file).
const std::optional<ShareRequest>& lastRequest();
std::optional<ShareResult> lastResult();

void QueueTestAnswer(ShareResult r);
void ClearTestAnswers();

void PlatformShare(const ShareRequest& request, Answer answer);
}  // namespace ShareSheet
}  // namespace gx
