/*
 * Packs a slime file into a text link and unpacks a link, or a bare file, into a decoded record.
 * Make writes address, key, base64url text and an optional percent-encoded name; Read takes these
 * apart in the same order and hands the bytes and name to ReadFile, where files from outside a
 * link also enter. Refusals in both readers go through Refuse, which logs the reason and fills
 * `error`, so a caller tests ok() before using the record. Nothing is remembered between calls.
 */
#include "game/slimes/SlimeLink.h"

#include <array>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/slimes/RecordChecks.h"
#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeStorage.h"

namespace gx::SlimeLink {

namespace {

// A letter's position is its value, for encoding by index and for Sextet by search, so changing
// the order would make existing links unreadable.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kKey = "slime=";
constexpr std::string_view kNameKey = "name=";

constexpr const char* kNotALink = "That is not a slime link.";
constexpr const char* kTooLong = "That slime link is too long to hold a slime.";
constexpr const char* kNotBase64 = "That slime link is damaged: some of its letters are wrong.";
constexpr const char* kNotASlime = "That link does not hold a slime.";
constexpr const char* kDamaged = "That slime is damaged and cannot be opened.";
constexpr const char* kBadName = "That slime's name cannot be used.";

// 'A' gives 0, 'a' 26, '0' 52 and '_' 63. Letters outside the alphabet give -1, among them the '+'
// and '/' of ordinary base64.
int Sextet(char c) {
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Needs a character that passed IsHex. Setting bit 0x20 turns an upper-case letter into lower
// case, so 'F' and 'f' both give 15.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// Gives none for a '%' without two hex digits after it; "%41" becomes 'A' (4 * 16 + 1 = 65).
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) return std::nullopt;
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // The two digits are skipped here and the '%' by the loop's own step.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Everything outside the unreserved set is escaped byte by byte. '&' becomes %26, so a name cannot
// end its own parameter in Read, and '+' becomes %2B, because PercentDecode turns a plain '+' into
// a space.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and `c >> 4` would index
    // before kHex.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// `message` is shown to the player, while the technical `why` goes only to the log.
Received Refuse(Received r, const char* message, const std::string& why) {
  Log::Warning("Slime link refused: " + why);
  r.error = message;
  return r;
}

}  // namespace

std::string Base64UrlEncode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as `i + 2 < size` because `size - 2` would wrap around for fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  // One leftover byte takes two letters and two take three, without '=' padding: the single byte
  // 0x4D becomes "TQ".
  if (const size_t rest = bytes.size() - i; rest > 0) {
    uint32_t v = uint32_t(bytes[i]) << 16;
    if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    if (rest == 2) out += kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64UrlDecode(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;  // no whole byte ends there
  std::vector<uint8_t> out;
  out.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const int v = Sextet(c);
    if (v < 0) return std::nullopt;
    // Older bits fall off the top of the 32, which is harmless: only the lowest `count` bits, 13
    // at most, are still to be used.
    bits = (bits << 6) | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>((bits >> count) & 0xff));
    }
  }
  return out;
}

std::string Make(std::string_view gameAddress, std::span<const uint8_t> file, std::string_view name) {
  // Read splits at the first '#', so one left in the address would hide the slime behind it.
  if (const size_t hash = gameAddress.find('#'); hash != std::string_view::npos)
    gameAddress = gameAddress.substr(0, hash);
  std::string link(gameAddress);
  link += '#';
  link += kKey;
  link += Base64UrlEncode(file);
  if (!name.empty()) {
    link += '&';
    link += kNameKey;
    link += PercentEncode(name);
  }
  return link;
}

// The same test Read starts with, so text beginning "slime=" passes without a '#'. The data itself
// is not examined.
bool LooksLikeLink(std::string_view text) {
  const size_t hash = text.find('#');
  const std::string_view fragment = hash == std::string_view::npos ? text : text.substr(hash + 1);
  return fragment.substr(0, kKey.size()) == kKey;
}

Received Read(std::string_view link) {
  Received r;
  if (link.size() > kMaxLinkBytes)
    return Refuse(std::move(r), kTooLong,
                  std::to_string(link.size()) + " bytes (at most " + std::to_string(kMaxLinkBytes) + ")");
  const size_t hash = link.find('#');
  std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
  if (fragment.substr(0, kKey.size()) != kKey) return Refuse(std::move(r), kNotALink, "no \"slime=\" in it");
  fragment.remove_prefix(kKey.size());
  std::string_view data = fragment, nameText;
  if (const size_t amp = fragment.find('&'); amp != std::string_view::npos) {
    data = fragment.substr(0, amp);
    std::string_view rest = fragment.substr(amp + 1);
    // Unknown parameters are skipped, and the last "name=" wins: "name=a&x=1&name=b" gives "b".
    while (!rest.empty()) {
      const size_t next = rest.find('&');
      const std::string_view part = rest.substr(0, next);
      if (part.substr(0, kNameKey.size()) == kNameKey) nameText = part.substr(kNameKey.size());
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
  }
  std::optional<std::vector<uint8_t>> file = Base64UrlDecode(data);
  if (!file) return Refuse(std::move(r), kNotBase64, "the slime's part is not base64url");
  std::string name(kDefaultName);
  // An empty "name=" counts as no name and keeps the default.
  if (!nameText.empty()) {
    std::optional<std::string> decoded = PercentDecode(nameText);
    if (!decoded) return Refuse(std::move(r), kBadName, "the name is not percent-encoded");
    name = std::move(*decoded);
  }
  return ReadFile(std::move(*file), std::move(name));
}

Received ReadFile(std::vector<uint8_t> file, std::string name) {
  Received r;
  if (file.size() > kMaxLinkBytes)
    return Refuse(std::move(r), kTooLong, "a slime of " + std::to_string(file.size()) + " bytes");
  // Tested on the decoded name, since an escape such as %2F turns into '/' only by decoding.
  if (!Files::IsBareName(name)) return Refuse(std::move(r), kBadName, "its name is not a bare name");
  const auto header = SlimeStorage::RetrievePropertyFileVersion(file, SlimeStorage::gloopixFileIdentifier);
  const uint32_t number = header.version ? SlimeStorage::ConvertVersionToLongNumber(*header.version) : 0;
  // Has to precede the range test, whose message dereferences the version.
  if (!header.version || header.readError)
    return Refuse(std::move(r), kNotASlime, "not a slime file (" + std::to_string(file.size()) + " bytes)");
  // The upper bound refuses files written by a newer format than this build knows.
  if (number < 65536 || number > SlimeStorage::ConvertVersionToLongNumber(SlimeStorage::currentVersion))
    return Refuse(std::move(r), kDamaged, "file version " + SlimeStorage::ConvertVersionToString(*header.version));
  std::string why;
  const size_t headerSize = SlimeStorage::gloopixFileIdentifier.size() + SlimeStorage::currentVersion.size();
  // The record starts right behind the identifier and version. subspan needs an offset within the
  // file, so the header checks must stay ahead of it.
  if (!DecodeSlimeRecord(std::span<const uint8_t>(file).subspan(headerSize), r.record, why))
    return Refuse(std::move(r), kDamaged, "the record cannot be decoded: " + why);
  CheckRecordValues(r.record);  // a mended value is a warning of its own, as for a damaged file
  // Moved only after decoding, which reads from `file`; a refusal therefore returns with `file`
  // and `name` empty.
  r.file = std::move(file);
  r.name = std::move(name);
  return r;
}

}  // namespace gx::SlimeLink
