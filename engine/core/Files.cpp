/*
 * Reads and writes whole files, holds the packaged and writable folder paths, and runs reads in
 * the background. Synchronous and background reads both end in Files::Read, which returns a
 * failure as a value; a background one hands its result over through a shared State. WriteAtomic,
 * Rename and Delete consult flags about the writable folder first and call the after-write hook on
 * success. PrepareWritable sets those flags and SetWritable clears them, so the folder is chosen
 * first, then prepared, then written to.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace gx {

namespace fs = std::filesystem;

namespace {
// A function-local static, like the other state here, so it is ready even when first used during
// static initialization.
bool& WritableBroken() {
  static bool broken = false;
  return broken;
}
// Inside the writable folder that was found unusable at start: said once already.
bool InWritable(const std::string& path);
bool RefusedAsShared(const std::string& path);
// Tells whether a write must be refused. The shared case comes first because it logs its own
// warning, once; the broken case stays silent.
bool InBrokenWritable(const std::string& path) {
  if (RefusedAsShared(path)) return true;
  if (!WritableBroken()) return false;
  return InWritable(path);
}
std::function<void()>& AfterWrite() {
  static std::function<void()> h;
  return h;
}
void NotifyWrite() {
  // The hook may be unset, and calling an empty std::function throws.
  if (AfterWrite()) AfterWrite()();
}
// Another running copy of the game holds the writable folder: its writes are refused here.
bool& WritableShared() {
  static bool shared = false;
  return shared;
}
// The lock on the writable folder is ours: every temporary file in it is a leftover.
bool& WritableLocked() {
  static bool locked = false;
  return locked;
}
bool InWritable(const std::string& path) {
  const std::string& w = DataFolders::Writable();
  // An empty folder name would be a prefix of every path, so it matches none.
  return !w.empty() && path.compare(0, w.size(), w) == 0;
}
bool RefusedAsShared(const std::string& path) {
  if (!WritableShared() || !InWritable(path)) return false;
  static bool said = false;
  if (!said) Log::Warning("Not saving '" + path + "': another copy of the game uses the data folder");
  said = true;
  return true;
}
// Tests stop the game at a chosen change of the writable folder, as a kill would.
int& ChangesBeforeStop() {
  static int n = 0;
  return n;
}
void BeforeChange(const std::string& path) {
  int& n = ChangesBeforeStop();
  if (n <= 0 || !InWritable(path)) return;
  // With a count of 2 the first change passes and the second ends the process before it happens.
  // SIGKILL cannot be caught, so no destructor or flush runs. Zero, the default, turns this off.
  if (--n == 0) {
    Log::Info("Stopped before changing '" + path + "' (as a kill would)");
    ::kill(::getpid(), SIGKILL);
  }
}
}  // namespace

Files::ReadResult Files::Read(const std::string& path, size_t limit) {
  ReadResult r;
  auto fail = [&](ReadFailure failure, const std::string& why) {
    // A failed result carries no partial content.
    r.bytes.clear();
    r.failure = failure;
    r.error = "Couldn't read '" + path + "': " + why;
    return r;
  };
  auto tooLarge = [&](long long size) {
    return fail(ReadFailure::TooLarge,
                std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed");
  };
  // Look before opening: opening a FIFO blocks, and a device never ends.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // ENOTDIR means that a parent in the path is a file, so nothing can exist there either.
    if (errno == ENOENT || errno == ENOTDIR) return fail(ReadFailure::Missing, "no such file");
    return fail(ReadFailure::Unreadable, std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return fail(ReadFailure::NotAFile, "not a regular file");
  // Refuses by the stated size before opening; the loop below checks again with the bytes that
  // really arrive.
  if (static_cast<unsigned long long>(st.st_size) > limit) return tooLarge(st.st_size);
  // O_NONBLOCK keeps the open from hanging if the entry has become a FIFO since the look.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno == ENOENT ? ReadFailure::Missing : ReadFailure::Unreadable, std::strerror(errno));
  // The entry may have been swapped between the look and the open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(ReadFailure::NotAFile, "not a regular file");
  }
  r.bytes.reserve(std::min(static_cast<size_t>(st.st_size), limit));
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the call before it read anything, so it is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may overwrite errno.
      int e = errno;
      ::close(fd);
      return fail(ReadFailure::Unreadable, std::strerror(e));
    }
    if (n == 0) break;
    if (r.bytes.size() + static_cast<size_t>(n) > limit) {  // it grew while being read
      ::close(fd);
      return tooLarge(static_cast<long long>(r.bytes.size() + static_cast<size_t>(n)));
    }
    r.bytes.insert(r.bytes.end(), buf, buf + n);
  }
  ::close(fd);
  return r;
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path, size_t limit) {
  ReadResult r = Read(path, limit);
  if (r) return std::move(r.bytes);
  // A missing file is an ordinary answer, as when the clip loader tries .ogg before .wav, so it is
  // not logged.
  if (r.failure != ReadFailure::Missing) Log::Warning(r.error);
  return std::nullopt;
}

// An empty file gives an empty string; only a failed read gives nullopt.
std::optional<std::string> Files::ReadText(const std::string& path, size_t limit) {
  auto b = ReadAll(path, limit);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

// Writes a temporary file beside the target, flushes it and renames it over the target. The rename
// swaps the name in one step, so a reader finds the old content or the new, not a mixture. When
// this returns false the target is as it was.
bool Files::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  // The process id keeps two running copies out of each other's temporary, and
  // RemoveStaleTemporaries reads it back to learn whose file it is.
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  if (InBrokenWritable(path)) return false;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    Log::Error("Couldn't write '" + path + "': " + std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // One write may take only part of the data: of 10000 bytes, 4096 may go first and the other
    // 5904 on the next round.
    done += static_cast<size_t>(w);
  }
  bool ok = done == bytes.size();
#ifndef __EMSCRIPTEN__
  // The data has to reach the disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  ok = ok && ::fsync(fd) == 0;
#endif
  // close stands first so that the descriptor is released after a failure too; it can also report
  // a late write error.
  ok = (::close(fd) == 0) && ok;
  // Stopping here leaves the old file plus a complete temporary.
  if (ok) BeforeChange(path);
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("Couldn't write '" + path + "': " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  NotifyWrite();
  return true;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
  return WriteAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
  int removed = 0;
  for (const std::string& name : List(folder)) {
    size_t at = name.rfind(".tmp");
    // Takes names as WriteAtomic makes them: save.dat.tmp1234 goes on to the digit check, while
    // .tmp1234 and save.tmp are skipped.
    if (at == std::string::npos || at == 0 || at + 4 == name.size()) continue;
    std::string digits = name.substr(at + 4);
    // Nine digits at most keep the number within the range of stol and pid_t.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
#ifndef __EMSCRIPTEN__
    // Another running copy of the game may be writing it right now, unless we hold the folder's
    // lock: then no one else writes here, whatever process now has that number.
    const bool ours = WritableLocked() && InWritable(Join(folder, name));
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH means it is gone;
    // another error, such as EPERM for a process of another user, means it may be running, so its
    // file stays.
    if (!ours && pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
#else
    (void)pid;  // one tab writes, and nothing is being written while it starts
#endif
    std::error_code ec;
    if (fs::remove(Join(folder, name), ec)) ++removed;
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " unfinished temporary file(s) from '" + folder + "'");
    NotifyWrite();
  }
  return removed;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  // The error code form does not throw; a path that cannot be examined counts as absent.
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  if (InBrokenWritable(path)) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  // An error matters only if the folder is still not there afterwards.
  if (ec && !fs::is_directory(path)) {
    Log::Error("Couldn't create folder '" + path + "': " + ec.message());
    return false;
  }
  return true;
}

// True only when something was removed; a missing file gives false with no error logged.
bool Files::Delete(const std::string& path) {
  if (RefusedAsShared(path)) return false;
  // Deleting a missing file changes nothing, so it does not use up the count of StopBeforeChange.
  if (Files::Exists(path)) BeforeChange(path);
  std::error_code ec;
  bool removed = fs::remove(path, ec);
  if (ec) {
    Log::Error("Couldn't delete '" + path + "': " + ec.message());
    return false;
  }
  if (removed) NotifyWrite();
  return removed;
}

std::vector<std::string> Files::List(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // An error ends the loop and keeps the names found so far; a missing folder gives an empty list.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.push_back(it->path().filename().string());
  // Directory order is up to the file system; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// Accepts 1 to 128 bytes without separators, colons, control characters or two dots in a row, so
// a..b is refused as well.
bool Files::IsBareName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name.find("..") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for control
    // characters without this cast.
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':';
  });
}

std::string Files::Join(const std::string& folder, const std::string& relative) {
  if (folder.empty()) return relative;
  if (folder.back() == '/' || folder.back() == '\\') return folder + relative;
  return folder + "/" + relative;
}

void Files::SetAfterWriteHook(std::function<void()> hook) { AfterWrite() = std::move(hook); }

void Files::StopBeforeChange(int n) { ChangesBeforeStop() = n; }

// Logs nothing when the rename itself fails, so the caller has to report it.
bool Files::Rename(const std::string& from, const std::string& to) {
  if (RefusedAsShared(to) || InBrokenWritable(to)) return false;
  BeforeChange(to);
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  NotifyWrite();
  return true;
}

namespace {
std::string& PackagedPath() {
  // Relative, so it is looked up from the working directory until SetPackaged replaces it.
  static std::string p = "assets";
  return p;
}
std::string& WritablePath() {
  static std::string p = DataFolders::DefaultWritable();
  return p;
}
}  // namespace

const std::string& DataFolders::Packaged() { return PackagedPath(); }
const std::string& DataFolders::Writable() { return WritablePath(); }
void DataFolders::SetPackaged(std::string path) { PackagedPath() = std::move(path); }
void DataFolders::SetWritable(std::string path) {
  WritablePath() = std::move(path);
  // The flags described the previous folder; the new one counts as usable and unlocked until
  // PrepareWritable examines it.
  WritableBroken() = false;
  WritableShared() = false;
  WritableLocked() = false;
}

namespace {
// One copy of the game writes a data folder at a time: an advisory lock on a file in it, held
// until the process ends (the system lets go of it however the process ends).
void LockWritable() {
#ifndef __EMSCRIPTEN__
  // Kept open on purpose, since closing it gives up the lock. A repeated call closes the earlier
  // one first, as the folder may have changed.
  static int fd = -1;
  if (fd >= 0) ::close(fd);
  fd = ::open(Files::Join(DataFolders::Writable(), "gloopix.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warning("Couldn't lock the data folder '" + DataFolders::Writable() + "' (" + std::strerror(errno) +
                 "); playing on without the lock");
    return;
  }
  // LOCK_NB makes the call return at once instead of waiting for the other copy to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    WritableLocked() = true;
    return;
  }
  // Only a lock held elsewhere turns saving off. After any other failure saving goes on, and with
  // WritableLocked still false the clean-up keeps checking process ids.
  if (errno == EWOULDBLOCK) {
    WritableShared() = true;
    Log::Warning("The data folder '" + DataFolders::Writable() +
                 "' is in use by another copy of the game: this one plays without saving");
  } else {
    Log::Warning("Couldn't lock the data folder '" + DataFolders::Writable() + "' (" + std::strerror(errno) +
                 "); playing on without the lock");
  }
  ::close(fd);
  fd = -1;
#endif
}
}  // namespace

bool DataFolders::IsShared() { return WritableShared(); }

// True means the folder is there, not that saving works: a folder held by another copy gives true
// as well, and IsShared tells the two apart.
bool DataFolders::PrepareWritable() {
  WritableBroken() = false;
  WritableShared() = false;
  WritableLocked() = false;
  std::error_code ec;
  fs::create_directories(Writable(), ec);
  if (fs::is_directory(Writable())) {
    LockWritable();
    return true;
  }
  Log::Error("The data folder '" + Writable() + "' cannot be used (" + (ec ? ec.message() : "not a folder") +
             "): nothing will be kept");
  WritableBroken() = true;
  return false;
}

std::string DataFolders::DefaultWritable() {
  // The first variable that is set and not empty wins. This one names the folder itself, the next
  // two a parent of it.
  if (const char* d = std::getenv("GLOOPIX_DATA"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/gloopix";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/gloopix";
  return "gloopix-data";
}

// ---- asynchronous requests

struct FileRequest::State {
  // Worker and waiter take this for the fields below; limit is set before the worker starts.
  std::mutex mutex;
  std::condition_variable finished;
  // Once this is true, bytes and error no longer change, which is why the accessors can return
  // references after the lock is gone.
  bool done = false;
  // A waiter ran out of time. A late worker must then drop its result, because callers may already
  // hold references to the fields.
  bool gaveUp = false;
  size_t limit = Files::kAssetLimit;
  std::string error;
  std::vector<uint8_t> bytes;
};

namespace {
std::string PathOf(const std::string& url, std::string& error) {
  for (const char* scheme : {"File://", "file://"})
    if (url.rfind(scheme, 0) == 0) return url.substr(std::strlen(scheme));
  if (url.rfind("jar:", 0) == 0 || url.find("://") != std::string::npos) {
    error = "Unsupported address '" + url + "'";
    return {};
  }
  return url;
}
// Reads into locals and takes the lock only to hand them over, so a slow disk does not hold up
// isDone or the time limit in Wait.
void Run(const std::string& url, FileRequest::State& s) {
  std::string error;
  std::vector<uint8_t> bytes;
  std::string path = PathOf(url, error);
  if (error.empty()) {
    Files::ReadResult r = Files::Read(path, s.limit);
    bytes = std::move(r.bytes);
    error = std::move(r.error);
  }
  std::lock_guard lock(s.mutex);
  if (s.gaveUp) return;  // the waiter has answered with an error already
  s.bytes = std::move(bytes);
  s.error = std::move(error);
  s.done = true;
  s.finished.notify_all();
}
}  // namespace

FileRequest::FileRequest(std::string url) : url_(std::move(url)), state_(std::make_shared<State>()) {}
FileRequest::~FileRequest() = default;

std::shared_ptr<FileRequest> FileRequest::Get(const std::string& url, size_t limit) {
  auto r = std::make_shared<FileRequest>(url);
  r->state_->limit = limit;
#if defined(__EMSCRIPTEN__)
  Run(url, *r->state_);  // the virtual file system answers at once; the browser has no threads here
#else
  // The detached thread owns a copy of the address and a share of the State, so the request may be
  // destroyed while the read is still running.
  std::thread([url, st = r->state_] { Run(url, *st); }).detach();
#endif
  return r;
}

bool FileRequest::isDone() const {
  std::lock_guard lock(state_->mutex);
  return state_->done;
}
void FileRequest::Wait(std::chrono::milliseconds bound) const {
  std::unique_lock lock(state_->mutex);
  // The condition is tested before sleeping and after each wake-up, so a result that came earlier
  // is not missed. On a timeout the request ends for good, with an error and no bytes.
  if (state_->finished.wait_for(lock, bound, [&] { return state_->done; })) return;
  state_->gaveUp = true;
  state_->done = true;
  state_->bytes.clear();
  state_->error = "Reading '" + url_ + "' took more than " + std::to_string(bound.count()) + " ms; given up";
}
const std::string& FileRequest::error() const {
  // Blocks until the read has finished or been given up.
  Wait();
  return state_->error;
}
const std::vector<uint8_t>& FileRequest::bytes() const {
  Wait();
  return state_->bytes;
}
std::string FileRequest::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}

}  // namespace gx
