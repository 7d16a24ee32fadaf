/*
 * Turns each log call into one escaped line and hands it to up to three places: the live captures,
 * stderr and an optional file. Info, Warning and Error pass through Write, which escapes once so
 * that the places get the same text. The capture list, file handle and console level are
 * function-local statics, built at first use. A LogCapture adds its own pointer on construction
 * and takes it out on destruction, so the list owns nothing.
 */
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

std::string Log::Escape(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 names readable; the unsigned cast stops
    // them from comparing as negative.
    if (c >= 0x20 && c != 0x7f) {
      out += ch;
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      // Two hex digits, high half first: byte 0x1b gives hex[1] and hex[11], written "\x1b".
      default: out.append("\\x").append(1, hex[c >> 4]).append(1, hex[c & 15]);
    }
  }
  return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
  // Texts carry names from files: one call is one line, whatever they hold.
  const std::string text = Escape(raw);
  for (LogCapture* c : Captures()) c->lines_.push_back({level, text});
  if (level >= ConsoleLevel()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (FILE* f = LogFile()) {
    std::fprintf(f, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // Flushed per line, so lines already written survive a crash.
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
  // Mode "w" empties an existing file.
  LogFile() = std::fopen(path.c_str(), "w");
  return LogFile() != nullptr;
}
void Log::SetConsoleLevel(LogLevel level) { ConsoleLevel() = level; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  // Removes by pointer instead of popping the last entry, so captures may end in any order.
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
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace gx
