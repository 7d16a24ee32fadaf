// Files: the packaged data folder (read-only assets) and the writable data folder (the player's
// things), whole-file reads, atomic replacing writes, listings, and asynchronous read requests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gx {

namespace Files {
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);
// Writes to a temporary file beside `path` and renames it over the old one, so a crash leaves the
// old or the new file, never half of one. Logs and returns false on failure.
bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);
bool WriteAtomic(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool CreateDirectories(const std::string& path);
bool Delete(const std::string& path);
// Names (not paths) of the entries of a folder, sorted; empty when it does not exist.
std::vector<std::string> List(const std::string& dir);
// Inserts one separator between folder and relative name when the folder does not end in one.
std::string Join(const std::string& folder, const std::string& relative);
// Called after every successful write or delete in the writable folder (the web build syncs storage).
void SetAfterWriteHook(std::function<void()> hook);
}  // namespace Files

namespace DataFolders {
const std::string& Packaged();
const std::string& Writable();
void SetPackaged(std::string path);
void SetWritable(std::string path);
// $GLOOPIX_DATA, else $XDG_DATA_HOME/gloopix, else ~/.local/share/gloopix.
std::string DefaultWritable();
}  // namespace DataFolders

// An asynchronous read of a local or packaged file. Addresses: a plain path, or "File://" / "file://"
// followed by one. A routine waits for it with `co_await request;`.
class FileRequest {
 public:
  static std::shared_ptr<FileRequest> Get(const std::string& url);
  bool isDone() const;
  // Blocks, yielding the thread, until the read has finished.
  void Wait() const;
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
