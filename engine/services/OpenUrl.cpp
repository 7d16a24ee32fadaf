/*
 * Decides whether an address may leave the game and hands accepted ones to an opener. OpenURL runs
 * IsOpenableURL first, so a replacement set through SetURLOpener also sees only accepted
 * addresses. The replacement is kept in one shared slot; while that is empty, the platform's
 * opener is used.
 */
#include "engine/services/OpenUrl.h"

#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx {

namespace {
std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

bool Application::IsOpenableURL(const std::string& url) {
  if (url.size() > 2048) return false;
  const char* schemes[] = {"https://", "http://", "market://"};
  bool known = false;
  for (const char* s : schemes) known = known || (StartsWith(url, s) && url.size() > std::char_traits<char>::length(s));
  if (!known) return false;
  // The desktop's opener is itself a shell script: only the plain characters of web addresses
  // (no spaces, quotes, $, parentheses, brackets or backslashes) ever reach it.
  static constexpr std::string_view kAllowed = "-._~:/?#@!&+,;=%";
  // The unsigned type keeps bytes above 127 from turning negative, which std::isalnum does not
  // accept.
  for (unsigned char c : url)
    if (!std::isalnum(c) && kAllowed.find(static_cast<char>(c)) == std::string_view::npos) return false;
  return true;
}

std::string Application::PageAddress() { return PlatformServices::PageAddress(); }

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    Log::Warning("Not opening the address \"" + url.substr(0, 200) +
                 "\": only plain http, https and market addresses are opened");
    return false;
  }
  bool ok = Opener() ? Opener()(url) : PlatformServices::OpenURL(url);
  if (ok) Log::Info("Opened " + url);
  return ok;
}

void Application::SetURLOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace gx
