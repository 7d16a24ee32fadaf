/*
 * Swaps the banner and coin bar through shell hooks as the panel is enabled and disabled; a hook
 * left unset is skipped.
 */
#include "game/create/CreatePanelUI.h"

#include "game/shell/ShellHooks.h"

namespace gx {

void CreatePanelUI::OnEnable() {
  ShellHooks::Calls& c = ShellHooks::calls();
  if (c.HideBanner) c.HideBanner();
  if (c.ShowHeaderCoinBar) c.ShowHeaderCoinBar(true);
}

void CreatePanelUI::OnDisable() {
  ShellHooks::Calls& c = ShellHooks::calls();
  if (c.ShowBanner) c.ShowBanner();
  if (c.ShowHeaderCoinBar) c.ShowHeaderCoinBar(false);
}

}  // namespace gx
