/*
 * Turns packaged text lines into names and prices, and keeps each list's unlocked names in a file
 * of its own. Load reads and decodes the file for a Kind and falls back to the caller's defaults
 * when that fails; Save encodes the names and replaces the file. PathOf, Encode and Decode are
 * where a Kind picks its file name and record type. Nothing is held between calls.
 */
#include "game/create/UnlockFile.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextLines.h"
#include "game/create/UnlockableData.h"

namespace gx::UnlockFile {

std::vector<std::string> TextAssetToList(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitTextLines(text)) lines.emplace_back(line);
  return lines;
}

// Only the source characters are tested, so the space made from "_" survives: "Sea_Foam -2" gives
// "Sea Foam2".
std::string NormaliseName(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '-') continue;
    out += c == '_' ? ' ' : c;
  }
  return out;
}

// Index 3 gives 3 * 100 + 200 = 500; index -3 would give -100 and is raised to 0.
int32_t Cost(int32_t entityNumber) {
  const int64_t cost = int64_t{entityNumber} * 100 + 200;  // a list of millions of lines must not wrap
  return static_cast<int32_t>(std::clamp<int64_t>(cost, 0, std::numeric_limits<int32_t>::max()));
}

std::string PathOf(Kind kind) {
  return DataFolders::Writable() + std::string(kind == Kind::CreationSlimes ? CreationSlimeUnlockableData::FileName
                                                                            : DecUnlockableData::FileName);
}

namespace {

std::vector<uint8_t> Encode(Kind kind, const StringList& names) {
  if (kind == Kind::CreationSlimes) return EncodeUnlockableData(CreationSlimeUnlockableData{names});
  return EncodeUnlockableData(DecUnlockableData{names});
}

// out is written only on success. A stream that decodes but carries no list is refused too.
bool Decode(Kind kind, std::span<const uint8_t> bytes, StringList& out, std::string& error) {
  std::optional<StringList> list;
  if (kind == Kind::CreationSlimes) {
    CreationSlimeUnlockableData d;
    if (!DecodeUnlockableData(bytes, d, error)) return false;
    list = std::move(d.UnlockedCreationSlimesList);
  } else {
    DecUnlockableData d;
    if (!DecodeUnlockableData(bytes, d, error)) return false;
    list = std::move(d.UnlockedDecoList);
  }
  if (!list) {
    error = "it holds no list";
    return false;
  }
  out = std::move(*list);
  return true;
}

StringList Defaults(const std::vector<std::string>& names) {
  StringList list;
  for (const std::string& n : names) list.Add(n);
  return list;
}

}  // namespace

StringList Load(Kind kind, const std::vector<std::string>& defaultNames) {
  const std::string path = PathOf(kind);
  Files::ReadResult read = Files::Read(path, Files::kPlayerFileLimit);
  if (read.failure == Files::ReadFailure::None) {
    StringList list;
    std::string error;
    if (Decode(kind, read.bytes, list, error)) return list;
    read.error = path + ": " + error;
  }
  // A failed Decode arrives here with failure still None, so its file is put aside like one that
  // could not be read; a missing file goes straight to the defaults.
  if (read.failure != Files::ReadFailure::Missing) {
    // Possibly a newer build's file: keep it beside the defaults rather than losing it.
    const std::string kept = path + ".damaged";
    // Frees the name for the rename, so only the latest damaged file is kept.
    Files::Delete(kept);
    if (Files::Rename(path, kept))
      Log::Warning("Unlock file unreadable (" + read.error + "); kept as " + kept + ", using the first three unlocked");
    else
      Log::Warning("Unlock file unreadable (" + read.error +
                   ") and it could not be kept aside; using the first three "
                   "unlocked without saving over it");
  }
  StringList list = Defaults(defaultNames);
  // A file that could not be moved aside is not replaced.
  if (!Files::Exists(path)) Save(kind, list);
  return list;
}

bool Save(Kind kind, const StringList& names) { return Files::WriteAtomic(PathOf(kind), Encode(kind, names)); }

}  // namespace gx::UnlockFile
