// A slime another player sent (a link, or a slime file): shown in the bowl with "Keep it" and
// "No thanks". Kept, it becomes a new slime of the player's own under a fresh name, never replacing
// one; declined, the bowl goes back to the slime the player had.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeLink.h"

namespace gx {

class SlimeImport : public ComponentOf<SlimeImport> {
 public:
  // Set before the main scene starts (the command line, the page's address); taken once.
  static void Offer(std::string linkOrPath);
  static bool HasOffer();
  // Reads a link, or else the slime file at that path, with every check of a received slime.
  static SlimeLink::Received Receive(std::string_view linkOrPath);

  Ref<GameObject> ImportPanel;
  Ref<Text> ImportTitle;
  Ref<SlimePhysics> slime;
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> CloseSelector;

  void Start() override;
  void Keep();
  void Decline();
  // The received slime on show, if any.
  const std::optional<SlimeLink::Received>& shown() const { return shown_; }

 private:
  Routine ShowOffer();
  std::optional<SlimeLink::Received> shown_;
  std::string previous_;
};

}  // namespace gx
