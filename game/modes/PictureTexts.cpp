/*
 * Turns the result of a share into a message for the player, and shares a link to the game itself.
 */
#include "game/modes/PictureTexts.h"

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

void ShareGame(const ModesLinks& links, const std::string& storeUrl) {
  ShareRequest req;
  req.subject = kGameSubject;
  req.title = kGameTitle;
  req.text = storeUrl;
  // The links are copied because the result may come later than this call. A cancelled link share
  // stays silent, unlike a picture's.
  ShareSheet::Share(req, [links](ShareResult r) {
    if (r == ShareResult::Copied) links.Message(kLinkCopied);
    else if (r == ShareResult::Failed) links.Message(kLinkNotShared);
  });
}

}  // namespace gx::PictureTexts
