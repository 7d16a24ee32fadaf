// The debug log: info, warning and error lines. Lines go to stderr (and an optional file);
// a LogCapture collects them so tests can check the exact texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gx {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// Control characters are written escaped ("\n", "\x1b"), so no text can break or forge a line.
void Write(LogLevel level, std::string_view text);
std::string Escape(std::string_view text);
// Also append every line to this file (empty path: stop). Returns false if it cannot be opened.
bool SetFile(const std::string& path);
// Lines below this level are not printed to stderr (they still reach captures and the file).
void SetConsoleLevel(LogLevel level);
}  // namespace Log

// Collects every line written while it lives (captures nest; each sees all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view text) const;  // exact line text
  bool ContainsSubstring(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace gx
