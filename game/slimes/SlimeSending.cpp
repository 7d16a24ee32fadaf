// "Send this slime": the player's own slime file travels as a link to the web game (its fragment,
// which browsers never send to a server). On the web the share sheet or the clipboard takes it;
// natively the browser opens it. The player is told what happened.
#include "engine/core/Log.h"
#include "engine/services/ShareSheet.h"
#include "game/common/Utilities.h"
#include "game/slimes/SlimeLink.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

namespace {

const char* SentMessage(ShareResult r) {
  switch (r) {
    case ShareResult::Shared: return "Slime sent!";
    case ShareResult::Copied: return "The slime's link is copied: paste it to a friend.";
    case ShareResult::Opened: return "The slime's link opened in your browser.";
    case ShareResult::Cancelled: return nullptr;
    case ShareResult::Downloaded:
    case ShareResult::Failed: break;
  }
  return "The slime could not be sent.";
}

}  // namespace

void SlimeList::OnSendSlimeClick(const SlimeUIElement& element) {
  if (services.PlayTapSound) services.PlayTapSound();
  bool refused = false;
  const std::vector<uint8_t> file =
      Utilities::ReadDataFromFile(SlimeStorage::GetPersistentFname(element.name), SlimeLink::kMaxLinkBytes, &refused);
  const std::string address = services.GameAddress ? services.GameAddress() : std::string();
  if (refused || file.empty() || address.empty()) {
    Log::Warning("Unable to send the user slime " + element.name);
    if (services.ShowMessage) services.ShowMessage("The slime could not be sent.");
    return;
  }
  ShareRequest request;
  request.subject = request.title = "A slime for you";
  request.text = SlimeLink::Make(address, file, "A slime from a friend");
  auto show = services.ShowMessage;
  ShareSheet::Share(request, [show](ShareResult r) {
    if (const char* message = SentMessage(r); message && show) show(message);
  });
}

}  // namespace gx
