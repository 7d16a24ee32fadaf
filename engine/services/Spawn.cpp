/*
 * Starts helper programs with posix_spawnp from a list of arguments and collects their exit
 * status. Detached returns at once and leaves the waiting to a thread of its own, on which onExit
 * runs; Capture blocks its caller until the child's output has ended and the child has exited. An
 * empty argv is a failure in both.
 */
#include "engine/services/Spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace gx::Spawn {
namespace {
// The pointers borrow the strings of argv, so the result must not outlive them. The null at the
// end marks the end of the list for posix_spawnp.
std::vector<char*> Args(const std::vector<std::string>& argv) {
  std::vector<char*> a;
  for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  return a;
}
}  // namespace

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const std::string p = dir + "/" + program;
    // Directories usually carry the execute bit too, so access alone would accept one.
    if (access(p.c_str(), X_OK) == 0 && !std::filesystem::is_directory(p)) return true;
  }
  return false;
}

bool Detached(const std::vector<std::string>& argv) { return Detached(argv, nullptr); }

bool Detached(const std::vector<std::string>& argv, std::function<void(int status)> onExit) {
  if (argv.empty()) return false;
  auto a = Args(argv);
  pid_t pid = 0;
  if (posix_spawnp(&pid, a[0], nullptr, nullptr, a.data(), environ) != 0) return false;
  // Reaped by a thread of its own, so no zombie is left behind.
  std::thread([pid, onExit = std::move(onExit)] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (onExit) onExit(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }).detach();
  return true;
}

std::optional<std::string> Capture(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  auto a = Args(argv);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, a[0], &fa, nullptr, a.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // The parent's copy of the write end must be closed before reading: while it is open, read never
  // reports the end and the loop below would not finish.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
    if (n > 0) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waited for after the output is drained: a child blocked on a full pipe would never exit.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

}  // namespace gx::Spawn
