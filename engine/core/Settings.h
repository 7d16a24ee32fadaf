// The settings store: typed keys (int, float, text) kept in memory and saved to one file in the
// writable data folder ("settings.txt"). Reads of a missing key (or of another kind) give the
// default. Damaged lines are skipped with one warning for the file, the good keys stay; a file
// that cannot be read at all gives defaults. Either way the file is moved aside ("settings.txt.bak")
// before the next save instead of being overwritten. Non-finite floats are refused.
#pragma once

#include <string>
#include <vector>

namespace gx::Settings {
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes the store atomically; false (and an error line) when it cannot.
bool Save();
// Forgets what is in memory and reads the file of the writable folder again.
void Load();
std::string FilePath();
std::vector<std::string> Keys();
// "int", "float" or "text" for a key that exists, else "".
std::string KindOf(const std::string& key);
}  // namespace gx::Settings
