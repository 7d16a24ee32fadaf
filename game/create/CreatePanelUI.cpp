/*
 * Switches the banner and the header coin bar through the shell links; OnDisable mirrors OnEnable
 * call for call.
 */
#include "game/create/CreatePanelUI.h"

namespace gx {

void CreatePanelUI::OnEnable() {
  CallShell(shell, &ShellLinks::HideBanner);
  CallShell(shell, &ShellLinks::ShowHeaderCoinBar, true);
}

void CreatePanelUI::OnDisable() {
  CallShell(shell, &ShellLinks::ShowBanner);
  CallShell(shell, &ShellLinks::ShowHeaderCoinBar, false);
}

}  // namespace gx
