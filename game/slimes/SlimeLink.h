// A slime carried in a web address: the fragment "#slime=" + base64url of its file, then "&name=" +
// its name, percent-encoded. Browsers never send the fragment to a server, so nothing is uploaded.
// What comes back from such a link is another player's file: every part is checked before use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/slimes/SlimeProperties.h"

namespace gx::SlimeLink {

// Longer links (or files) are refused before decoding: a slime file is about 2 KB.
inline constexpr size_t kMaxLinkBytes = 64 * 1024;
// The name a link without one is shown with.
inline constexpr std::string_view kDefaultName = "A friend's slime";

std::string Base64UrlEncode(std::span<const uint8_t> bytes);
// Accepts the unpadded and the padded form; none for any other letter.
std::optional<std::vector<uint8_t>> Base64UrlDecode(std::string_view text);

// `gameAddress` is the web game's address (anything after a '#' in it is dropped).
std::string Make(std::string_view gameAddress, std::span<const uint8_t> file, std::string_view name);

struct Received {
  std::vector<uint8_t> file;  // the slime file as received
  SlimeProperties record;     // decoded, its values already checked
  std::string name;           // a bare name, kDefaultName when the link gave none
  std::string error;          // a message for the player; empty when the slime can be used
  bool ok() const { return error.empty(); }
};

// Reads a whole address, a bare fragment ("#slime=…") or the text after the '#'. Every refusal is
// logged once and answered with a message; values out of range are mended with one warning each.
Received Read(std::string_view link);
// The same checks for the bytes of a slime file from outside (an imported file).
Received ReadFile(std::vector<uint8_t> file, std::string name);

// True when `text` looks like a slime link rather than a file path.
bool LooksLikeLink(std::string_view text);

}  // namespace gx::SlimeLink
