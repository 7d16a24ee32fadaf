// On the creator panel: while it is shown the banner advert is hidden and the wallet bar over
// panels replaces the one shown in play; hiding the panel puts both back.
#pragma once

#include "engine/core/Component.h"
#include "game/shell/ShellLinks.h"

namespace gx {

class CreatePanelUI : public ComponentOf<CreatePanelUI> {
 public:
  ShellLinksRef shell;  // the banner and the coin bars
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gx
