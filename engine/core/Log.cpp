#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace gx {

namespace {
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
FILE*& LogFile() {
  static FILE* f = nullptr;
  return f;
}
LogLevel& ConsoleLevel() {
  static LogLevel l = LogLevel::Info;
  return l;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
  if (level >= ConsoleLevel()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (FILE* f = LogFile()) {
    std::fprintf(f, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(f);
  }
}
void Log::Info(std::string_view t) { Write(LogLevel::Info, t); }
void Log::Warning(std::string_view t) { Write(LogLevel::Warning, t); }
void Log::Error(std::string_view t) { Write(LogLevel::Error, t); }

bool Log::SetFile(const std::string& path) {
  if (LogFile()) std::fclose(LogFile());
  LogFile() = nullptr;
  if (path.empty()) return true;
  LogFile() = std::fopen(path.c_str(), "w");
  return LogFile() != nullptr;
}
void Log::SetConsoleLevel(LogLevel level) { ConsoleLevel() = level; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}
bool LogCapture::ContainsSubstring(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace gx
