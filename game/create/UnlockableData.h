// The records of the two unlock-state files: the names of the unlocked creation bases and of the
// unlocked decorations, in the order they were unlocked. Each file is a bare stream (no header).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/codec/StringList.h"

namespace gx {

struct CreationSlimeUnlockableData {
  static constexpr std::string_view FileName = "/CrSlimesData.crsl";
  std::optional<StringList> UnlockedCreationSlimesList;

  static constexpr std::string_view ClassName = "CreationSlimeUnlockableData";
  static constexpr bool IsValueType = false;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("UnlockedCreationSlimesList", s.UnlockedCreationSlimesList);
  }
};

struct DecUnlockableData {
  static constexpr std::string_view FileName = "/DecoData.dec";
  std::optional<StringList> UnlockedDecoList;

  static constexpr std::string_view ClassName = "DecUnlockableData";
  static constexpr bool IsValueType = false;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("UnlockedDecoList", s.UnlockedDecoList);
  }
};

std::vector<uint8_t> EncodeUnlockableData(const CreationSlimeUnlockableData& data);
std::vector<uint8_t> EncodeUnlockableData(const DecUnlockableData& data);
bool DecodeUnlockableData(std::span<const uint8_t> stream, CreationSlimeUnlockableData& out, std::string& error);
bool DecodeUnlockableData(std::span<const uint8_t> stream, DecUnlockableData& out, std::string& error);

}  // namespace gx
