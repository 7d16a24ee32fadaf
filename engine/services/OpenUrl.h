// Opens an address outside the game: natively the desktop's URL opener, started directly (no
// shell) with the address as its one argument; on the web a new tab. Only http, https and market
// addresses made of letters, digits and -._~:/?#@!&+,;=% are opened; anything else is refused with
// one warning. A failure is logged and answered with false, never a crash.
#pragma once

#include <functional>
#include <string>

namespace gx::Application {
bool OpenURL(const std::string& url);
// True for the addresses OpenURL accepts.
bool IsOpenableURL(const std::string& url);
// The address of the web page the game runs in (without its fragment); empty natively.
std::string PageAddress();
// Tests replace the platform's opener (empty: the platform's again).
void SetURLOpener(std::function<bool(const std::string&)> opener);
}  // namespace gx::Application
