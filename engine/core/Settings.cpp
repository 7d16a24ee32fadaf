/*
 * Keeps typed key-value settings in memory and stores them as a text file with one escaped,
 * tab-separated line per key. The first access loads the file; setters and deletes change only the
 * memory until Save writes everything out. Load notes when it could not read all of the file, and
 * Save then renames that file before writing a new one.
 */
#include "engine/core/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <variant>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextLines.h"

namespace gx::Settings {
namespace {
// Must match the first line of the file exactly; changing it makes existing files count as
// damaged.
constexpr const char* kHeader = "gloopix-settings 1";
using Value = std::variant<int, float, std::string>;

struct Store {
  std::map<std::string, Value> values;
  bool loaded = false;
  // The file holds something we could not read (all of it, or some lines): it is moved aside
  // before the first save, so a save never replaces what the player had with less.
  bool keepAside = false;
};
Store& S() {
  static Store s;
  return s;
}

// Tabs separate the fields and line ends separate the entries, so neither may appear raw in a key
// or text. The backslash is doubled to keep the result reversible.
std::string Escape(const std::string& in) {
  std::string out;
  for (char c : in) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // Rejects a backslash at the very end, which has no letter to go with it.
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// Splits at the first two tabs. In "i", tab, "volume", tab, "7" they sit at 1 and 8, which gives
// the 6 characters of the key and the value 7. The first must be at 1, because the kind is a
// single letter. On false, `key` may already have been changed.
bool ParseLine(const std::string& line, std::string& key, Value& value) {
  size_t a = line.find('\t');
  size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
  if (a != 1 || b == std::string::npos) return false;
  std::string raw;
  if (!Unescape(line.substr(a + 1, b - a - 1), key)) return false;
  std::string v = line.substr(b + 1);
  switch (line[0]) {
    case 'i': {
      int i = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), i);
      // The number must fill the whole field: "12x" is refused, and so is a value too large for an
      // int.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return false;
      value = i;
      return true;
    }
    case 'f': {
      char* end = nullptr;
      float f = std::strtof(v.c_str(), &end);
      // "1e99" overflows to infinity and is refused here.
      if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(f)) return false;
      value = f;
      return true;
    }
    case 's':
      if (!Unescape(v, raw)) return false;
      value = raw;
      return true;
  }
  return false;
}

void EnsureLoaded() {
  if (!S().loaded) Load();
}
}  // namespace

std::string FilePath() { return Files::Join(DataFolders::Writable(), "settings.txt"); }

void Load() {
  Store& s = S();
  s.values.clear();
  // Set before reading, so a missing or damaged file isn't read again at each access. Calling Load
  // directly discards changes that were not saved.
  s.loaded = true;
  s.keepAside = false;
  Files::RemoveStaleTemporaries(DataFolders::Writable());
  Files::ReadResult file = Files::Read(FilePath(), Files::kSettingsLimit);
  if (file.failure == Files::ReadFailure::Missing) return;  // first start
  if (!file) {
    s.keepAside = true;
    Log::Warning(file.error + "; playing with defaults, the file is kept");
    return;
  }
  const std::string text(file.bytes.begin(), file.bytes.end());
  // Written on another system: a byte-order mark, "\r\n" or "\r" line ends.
  const std::vector<std::string_view> lines = SplitTextLines(text);
  size_t at = 0;
  std::string line;
  auto next = [&] {
    // The piece after a final line end is no line.
    if (at >= lines.size() || (at + 1 == lines.size() && lines[at].empty())) return false;
    line = lines[at++];
    return true;
  };
  if (!next() || line != kHeader) {
    // An empty file holds nothing worth keeping, so it may simply be overwritten.
    s.keepAside = !text.empty();
    Log::Warning("Settings file '" + FilePath() + "' is damaged; using defaults");
    return;
  }
  // Starts at 1 for the header, so the number in the warning matches what a text editor shows.
  int lineNo = 1, bad = 0, firstBad = 0;
  while (next()) {
    ++lineNo;
    if (line.empty()) continue;
    std::string key;
    Value v;
    if (ParseLine(line, key, v)) {
      // If a key appears twice, the later line wins.
      s.values[key] = std::move(v);
    } else if (bad++ == 0) {
      firstBad = lineNo;
    }
  }
  if (bad > 0) {
    s.keepAside = true;
    Log::Warning("Settings file '" + FilePath() + "': " + std::to_string(bad) +
                 " damaged line(s) skipped (first: line " + std::to_string(firstBad) + "), the other keys are kept");
  }
}

namespace {
// Renames the file we could not fully read to the first free "settings.txt.bak", ".bak2", ...
// ".bak9"; with all nine there, the oldest (".bak") goes and the others move down one.
std::string Aside(int i) { return FilePath() + ".bak" + (i == 1 ? "" : std::to_string(i)); }
bool MoveAside() {
  constexpr int kKept = 9;
  int free = 1;
  while (free <= kKept && Files::Exists(Aside(free))) ++free;
  if (free > kKept) {
    bool shifted = Files::Delete(Aside(1)) || !Files::Exists(Aside(1));
    // Stops at the first rename that fails, so no later file is moved onto one that is still
    // there.
    for (int i = 2; shifted && i <= kKept; ++i) shifted = Files::Rename(Aside(i), Aside(i - 1));
    free = kKept;
  }
  // After an incomplete shift the ninth name is still taken, and this test then refuses the move.
  if (!Files::Exists(Aside(free)) && Files::Rename(FilePath(), Aside(free))) {
    Log::Warning("Kept the settings file that could not be read as '" + Aside(free) + "'");
    return true;
  }
  Log::Error("Couldn't move the settings file '" + FilePath() + "' aside; not saving over it");
  return false;
}
}  // namespace

bool Save() {
  EnsureLoaded();
  std::string out = std::string(kHeader) + "\n";
  char num[64];
  for (auto& [k, v] : S().values) {
    if (auto* i = std::get_if<int>(&v))
      out += "i\t" + Escape(k) + "\t" + std::to_string(*i) + "\n";
    else if (auto* f = std::get_if<float>(&v)) {
      // Nine significant digits are enough to read back exactly the same float: 0.1f is written as
      // 0.100000001.
      std::snprintf(num, sizeof num, "%.9g", static_cast<double>(*f));
      out += "f\t" + Escape(k) + "\t" + num + "\n";
    } else {
      out += "s\t" + Escape(k) + "\t" + Escape(std::get<std::string>(v)) + "\n";
    }
  }
  Files::CreateDirectories(DataFolders::Writable());
  if (S().keepAside) {
    // On failure the flag stays set, so the next Save tries the move again and the old file is
    // left untouched.
    if (Files::Exists(FilePath()) && !MoveAside()) return false;
    S().keepAside = false;
  }
  return Files::WriteAtomic(FilePath(), out);
}

int GetInt(const std::string& key, int d) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return d;
  // Kinds are not converted: a key stored as a float gives the default here, as a missing one
  // does.
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return d;
}
float GetFloat(const std::string& key, float d) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return d;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return d;
}
std::string GetString(const std::string& key, const std::string& d) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return d;
  if (auto* t = std::get_if<std::string>(&it->second)) return *t;
  return d;
}
void SetInt(const std::string& key, int v) {
  EnsureLoaded();
  // Replaces the old value together with its kind, so a text key becomes an int key.
  S().values[key] = v;
}
void SetFloat(const std::string& key, float v) {
  EnsureLoaded();
  if (!std::isfinite(v)) {  // it could never be read back
    Log::Warning("Settings: refused a non-finite value for '" + key + "'");
    return;
  }
  S().values[key] = v;
}
void SetString(const std::string& key, const std::string& v) {
  EnsureLoaded();
  S().values[key] = v;
}
bool HasKey(const std::string& key) {
  EnsureLoaded();
  return S().values.count(key) > 0;
}
void DeleteKey(const std::string& key) {
  EnsureLoaded();
  S().values.erase(key);
}
// The file keeps its contents until the next Save.
void DeleteAll() {
  EnsureLoaded();
  S().values.clear();
}
std::vector<std::string> Keys() {
  EnsureLoaded();
  std::vector<std::string> k;
  for (auto& [key, v] : S().values) k.push_back(key);
  return k;
}
std::string KindOf(const std::string& key) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return "";
  // The indices follow the order of the types in Value; reordering them there would make these
  // names wrong.
  return it->second.index() == 0 ? "int" : it->second.index() == 1 ? "float" : "text";
}
}  // namespace gx::Settings
