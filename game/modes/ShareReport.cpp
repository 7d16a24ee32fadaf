/*
 * Picks the message for a share result: a download, a copied link, a cancel or a failure is told,
 * while Shared and Opened say nothing.
 */
#include "game/modes/ShareReport.h"

namespace gx::PictureTexts {

void ReportShare(const ModesLinks& links, ShareResult r) {
  switch (r) {
    case ShareResult::Shared:
    case ShareResult::Opened: break;
    case ShareResult::Downloaded: links.Message(kDownloaded); break;
    case ShareResult::Copied: links.Message(kLinkCopied); break;
    case ShareResult::Cancelled: links.Message(kShareCancelled); break;
    case ShareResult::Failed: links.Message(kNotShared); break;
  }
}

}  // namespace gx::PictureTexts
