// Files: the packaged data folder (read-only assets) and the writable data folder (the player's
// things), whole-file reads, atomic replacing writes, listings, and asynchronous read requests.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gx {

namespace Files {
// Read limits by kind of file, checked before a byte is read.
inline constexpr size_t kAssetLimit = 64u << 20;      // packaged meshes, sounds, fonts, pictures
inline constexpr size_t kPlayerFileLimit = 4u << 20;  // slime files, unlock files
inline constexpr size_t kSettingsLimit = 4u << 20;
inline constexpr size_t kTextListLimit = 4u << 20;  // packaged text lists: the catalogue, the unlock lists

enum class ReadFailure { None, Missing, NotAFile, TooLarge, Unreadable };
struct ReadResult {
  std::vector<uint8_t> bytes;
  ReadFailure failure = ReadFailure::None;
  std::string error;  // one line naming the file and the reason; empty on success
  explicit operator bool() const { return failure == ReadFailure::None; }
};
// The whole file, without logging. Anything but a regular file (a folder, a FIFO, a device) is
// refused before it is opened, and a file above `limit` bytes before it is read.
ReadResult Read(const std::string& path, size_t limit);
// As Read, but writes the reason of every failure except a missing file to the log (one line).
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t limit = kAssetLimit);
std::optional<std::string> ReadText(const std::string& path, size_t limit = kAssetLimit);
// Writes to a temporary file beside `path` and renames it over the old one, so a crash leaves the
// old or the new file, never half of one. Logs and returns false on failure.
bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);
bool WriteAtomic(const std::string& path, const std::string& text);
// Removes the temporary files that WriteAtomic left in `folder` when a process died mid-write
// ("<name>.tmp<pid>"): every one in the writable folder while this process holds its lock, else only
// those of a process that is gone. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool CreateDirectories(const std::string& path);
bool Delete(const std::string& path);
// Names (not paths) of the entries of a folder, sorted; empty when it does not exist.
std::vector<std::string> List(const std::string& dir);
// A name that may be joined to a folder without leaving it: not empty, at most 128 bytes, no
// separators, no "..", no control characters.
bool IsBareName(std::string_view name);
// Inserts one separator between folder and relative name when the folder does not end in one.
std::string Join(const std::string& folder, const std::string& relative);
// Renames within the writable folder (refused, as writes are, when the folder cannot be written).
bool Rename(const std::string& from, const std::string& to);
// For tests: the n-th change of the writable folder from now on (a file replaced, renamed or
// deleted) kills the process just before it happens; 0 switches it off.
void StopBeforeChange(int n);
// Called after every successful write or delete in the writable folder (the web build syncs storage).
void SetAfterWriteHook(std::function<void()> hook);
}  // namespace Files

namespace DataFolders {
const std::string& Packaged();
const std::string& Writable();
void SetPackaged(std::string path);
void SetWritable(std::string path);
// Makes the writable folder if needed and takes its lock. When it cannot be made (a file in its
// place, no rights) that is said once, and later writes into it fail without a line each. Returns
// whether it is usable.
bool PrepareWritable();
// Another running copy of the game holds the writable folder's lock: writes into it are refused.
bool IsShared();
// $GLOOPIX_DATA, else $XDG_DATA_HOME/gloopix, else ~/.local/share/gloopix.
std::string DefaultWritable();
}  // namespace DataFolders

// An asynchronous read of a local or packaged file. Addresses: a plain path, or "File://" / "file://"
// followed by one. A routine waits for it with `co_await request;`.
class FileRequest {
 public:
  static constexpr std::chrono::milliseconds kWaitBound{5000};
  static std::shared_ptr<FileRequest> Get(const std::string& url, size_t limit = Files::kAssetLimit);
  bool isDone() const;
  // Blocks until the read has finished, at most `bound`; a read that takes longer is given up
  // and ends with an error (for the caller to log).
  void Wait(std::chrono::milliseconds bound = kWaitBound) const;
  const std::string& url() const { return url_; }
  // Empty when the read succeeded.
  const std::string& error() const;
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;

  struct State;
  explicit FileRequest(std::string url);
  ~FileRequest();

 private:
  std::string url_;
  std::shared_ptr<State> state_;
};

}  // namespace gx
