#include "engine/core/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace gx {

namespace fs = std::filesystem;

namespace {
std::function<void()>& AfterWrite() {
  static std::function<void()> h;
  return h;
}
void NotifyWrite() {
  if (AfterWrite()) AfterWrite()();
}
}  // namespace

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> out;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return std::nullopt;
  return out;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
  auto b = ReadAll(path);
  if (!b) return std::nullopt;
  return std::string(b->begin(), b->end());
}

bool Files::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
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
    done += static_cast<size_t>(w);
  }
  bool ok = done == bytes.size();
#ifndef __EMSCRIPTEN__
  ok = ok && ::fsync(fd) == 0;
#endif
  ok = (::close(fd) == 0) && ok;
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

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec && !fs::is_directory(path)) {
    Log::Error("Couldn't create folder '" + path + "': " + ec.message());
    return false;
  }
  return true;
}

bool Files::Delete(const std::string& path) {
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
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string Files::Join(const std::string& folder, const std::string& relative) {
  if (folder.empty()) return relative;
  if (folder.back() == '/' || folder.back() == '\\') return folder + relative;
  return folder + "/" + relative;
}

void Files::SetAfterWriteHook(std::function<void()> hook) { AfterWrite() = std::move(hook); }

namespace {
std::string& PackagedPath() {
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
void DataFolders::SetWritable(std::string path) { WritablePath() = std::move(path); }

std::string DataFolders::DefaultWritable() {
  if (const char* d = std::getenv("GLOOPIX_DATA"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/gloopix";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/gloopix";
  return "gloopix-data";
}

// ---- asynchronous requests

struct FileRequest::State {
  std::atomic<bool> done{false};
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
void Run(const std::string& url, FileRequest::State& s) {
  std::string path = PathOf(url, s.error);
  if (s.error.empty()) {
    if (auto b = Files::ReadAll(path)) s.bytes = std::move(*b);
    else s.error = "Couldn't read '" + path + "'";
  }
  s.done.store(true, std::memory_order_release);
}
}  // namespace

FileRequest::FileRequest(std::string url) : url_(std::move(url)), state_(std::make_shared<State>()) {}
FileRequest::~FileRequest() = default;

std::shared_ptr<FileRequest> FileRequest::Get(const std::string& url) {
  auto r = std::make_shared<FileRequest>(url);
#if defined(__EMSCRIPTEN__)
  Run(url, *r->state_);  // the virtual file system answers at once; the browser has no threads here
#else
  std::thread([url, st = r->state_] { Run(url, *st); }).detach();
#endif
  return r;
}

bool FileRequest::isDone() const { return state_->done.load(std::memory_order_acquire); }
void FileRequest::Wait() const {
  while (!isDone()) std::this_thread::yield();
}
const std::string& FileRequest::error() const {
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
