// Desktop helper programs (file chooser, opener) started directly, never through a shell, so a
// file name is always one argument and never a command.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gx::Spawn {
// True when `program` is an executable in PATH.
bool OnPath(const std::string& program);
// Starts argv[0] (looked up in PATH) and does not wait; false when it could not be started.
bool Detached(const std::vector<std::string>& argv);
// The same, and `onExit` is called on another thread with the exit status once it has ended (-1
// when it did not exit normally).
bool Detached(const std::vector<std::string>& argv, std::function<void(int status)> onExit);
// Runs argv[0], waits and returns what it wrote to standard output; none when it could not be
// started or exited unsuccessfully (a cancelled dialog).
std::optional<std::string> Capture(const std::vector<std::string>& argv);
}  // namespace gx::Spawn
