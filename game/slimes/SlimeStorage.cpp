/*
 * Builds the paths of slime files and icons, checks file headers, and loads and saves slime
 * records. A load goes from bare name to path, bytes, identifier, version and finally the decoded
 * record. Failures up to the version check ask for the default slime through a registered
 * callback, while a decoding failure goes back to the caller as text. The callback and the flag
 * that keeps the default slime from asking for itself are shared by all calls and have no lock of
 * their own.
 */
#include "game/slimes/SlimeStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/common/Utilities.h"
#include "game/slimes/SlimeFile.h"

namespace gx {

namespace {

// A static inside the function is built on first use, so a request can be set even while other
// globals are still being initialised. It starts as an empty function, which RequestDefaultSlime
// tests for.
std::function<void(std::string_view)>& DefaultRequest() {
  static std::function<void(std::string_view)> request;
  return request;
}
// True while the default slime is being asked for or read: its own failures ask for nothing more.
bool loadingDefault = false;

// Restores the earlier value rather than false, so guards can nest. When the default slime is read
// from inside RequestDefaultSlime, the inner guard ends with the flag still true and only the
// outer one lowers it.
struct Flag {
  explicit Flag(bool& f) : flag(f), saved(f) { flag = true; }
  ~Flag() { flag = saved; }
  bool& flag;
  bool saved;
};

// The folder name brings its own slash and the extension its own dot: "Data/", "DefaultGoo" and
// ".slimedat" become "Data/DefaultGoo.slimedat" under the folder.
std::string Join(const std::string& folder, std::string_view folderName, std::string_view name, std::string_view ext) {
  std::string rel;
  rel.reserve(folderName.size() + name.size() + ext.size());
  rel.append(folderName).append(name).append(ext);
  return Files::Join(folder, rel);
}

}  // namespace

std::string SlimeStorage::GetPersistentFname(std::string_view name) {
  return Join(DataFolders::Writable(), SLIME_PATH, name, ".slimedat");
}
std::string SlimeStorage::GetAssetFilenameWithPath(std::string_view name) {
  return Join(DataFolders::Packaged(), SLIME_PATH, name, ".slimedat");
}
std::string SlimeStorage::GetPersistentIconFname(std::string_view name) {
  return Join(DataFolders::Writable(), ICON_PATH, name, ".jpg");
}
std::string SlimeStorage::GetAssetIconFilenameWithPath(std::string_view name) {
  return Join(DataFolders::Packaged(), ICON_PATH, name, ".jpg");
}
std::string SlimeStorage::GetPersistentFilePath() {
  return Files::Join(DataFolders::Writable(), std::string(SLIME_PATH));
}
std::string SlimeStorage::GetPersistentIconPath() {
  return Files::Join(DataFolders::Writable(), std::string(ICON_PATH));
}

std::string SlimeStorage::SolveSlimeFilename(std::string_view name) {
  std::string user = GetPersistentFname(name);
  return Files::Exists(user) ? user : GetAssetFilenameWithPath(name);
}

std::string SlimeStorage::GetSortableFilename(std::string_view prefix, std::string_view suffix,
                                              std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const sys_seconds end = sys_days{year{2100} / January / 1};
  // The count falls as time passes: an hour before the end it is 3600, a minute later 3540. The
  // cast drops fractions of a second.
  const long long seconds = duration_cast<std::chrono::seconds>(end - now).count();
  std::string out(prefix);
  out += std::to_string(seconds);
  if (!suffix.empty()) out.append(".").append(suffix);
  return out;
}

std::string SlimeStorage::CreateUserFname(std::chrono::system_clock::time_point now) {
  return GetSortableFilename(USER_SLIME_PREFIX, "", now);
}

SlimeStorage::HeaderResult SlimeStorage::RetrievePropertyFileVersion(std::span<const uint8_t> file,
                                                                     const std::array<uint8_t, 3>& identifier) {
  HeaderResult r;
  // Bytes past the end of the file read as zeros, so a missing or empty file has a wrong identifier.
  for (size_t i = 0; i < identifier.size(); ++i) {
    if ((i < file.size() ? file[i] : 0) != identifier[i]) {
      Log::Warning("Unrecognized file header/Missing File");
      RequestDefaultSlime();
      return r;
    }
  }
  std::array<uint8_t, 3> version{};
  for (size_t i = 0; i < version.size(); ++i) {
    size_t at = identifier.size() + i;
    // A file of 5 bytes supplies the identifier and two version bytes. The third would be at index
    // 5, so the loop stops with readError set and that part left at 0.
    if (at >= file.size()) {
      Log::Error("Unable to read the slime file header: the file ends after " + std::to_string(file.size()) + " bytes");
      r.readError = true;
      break;
    }
    version[i] = file[at];
  }
  // Set even after a read error so that the caller can name the version in its warning; the caller
  // has to test readError as well.
  r.version = version;
  return r;
}

SlimeStorage::Retrieved SlimeStorage::RetrieveSlimeProperties(std::string_view name) {
  std::optional<Flag> asDefault;
  // Holds the flag up for the whole call, through every return below, but only when the default
  // slime itself is being read. A failure then ends here instead of asking for the same file
  // again.
  if (name == DefaultSlime) asDefault.emplace(loadingDefault);

  Retrieved out;
  if (!Files::IsBareName(name)) {  // the name comes from the settings or another player's file
    Log::Warning("Refused the slime name '" + std::string(name) + "'; loading the default slime");
    RequestDefaultSlime();
    return out;
  }
  // The name becomes part of a path here, which is why the bare name check has to come first.
  const std::string path = SolveSlimeFilename(name);
  bool refused = false;
  const std::vector<uint8_t> file = Utilities::ReadDataFromFile(path, Files::kPlayerFileLimit, &refused);
  if (refused) {  // said already, with its reason: the default slime takes its place
    RequestDefaultSlime();
    return out;
  }
  const HeaderResult header = RetrievePropertyFileVersion(file, gloopixFileIdentifier);
  // A wrong identifier (or a missing file) has been said and has asked for the default already.
  if (!header.version) return out;
  const uint32_t number = ConvertVersionToLongNumber(*header.version);
  // Accepts 1.0.0 (65536) up to currentVersion, 1.4.0 (65536 + 4 * 256 = 66560), both included.
  // readError needs its own test because a cut-off version filled with zeros can still fall in
  // that range.
  if (header.readError || number < 65536 || number > ConvertVersionToLongNumber(currentVersion)) {
    Log::Warning("File version not readable :- " + ConvertVersionToString(*header.version) +
                 ", Attempting to load default slime.");
    RequestDefaultSlime();
    return out;
  }
  // Three identifier bytes and three version bytes make 6. The file has at least that many here,
  // since a shorter one was turned away above, so subspan stays in range.
  const size_t headerSize = gloopixFileIdentifier.size() + currentVersion.size();
  SlimeProperties record;
  // Decodes into a local record, so a failure part of the way leaves out.properties empty. The
  // default slime is not requested in this case.
  if (!DecodeSlimeRecord(std::span(file).subspan(headerSize), record, out.decodeError)) {
    out.decodeError = "Unable to decode slime file '" + path + "': " + out.decodeError;
    Log::Error(out.decodeError);
    return out;
  }
  out.properties = std::move(record);
  return out;
}

bool SlimeStorage::Save(const std::string& filename, const SlimeProperties& properties) {
  if (filename.empty()) {
    Log::Error("Invalid/Empty saving file name");
    return false;
  }
  // The whole file is encoded in memory before the disk is touched, and is stamped with
  // currentVersion whatever version the slime was loaded from.
  const std::vector<uint8_t> bytes = EncodeSlimeFile(properties, currentVersion);
  if (!Files::WriteAtomic(filename, bytes)) return false;  // the failed write is logged there
  Log::Info("Cutout '" + filename + "' saved (size=" + std::to_string(bytes.size() / 1024) + " KB)");
  return true;
}

// Gives each part its own byte, so comparing the numbers compares the versions: 1.4.0 is 66560 and
// 1.3.255 is 66559. No version gives 0, below the lowest one accepted on loading.
uint32_t SlimeStorage::ConvertVersionToLongNumber(const nrbf::VersionTriple& version) {
  if (!version) return 0;
  return uint32_t((*version)[0]) * 65536 + uint32_t((*version)[1]) * 256 + (*version)[2];
}

std::string SlimeStorage::ConvertVersionToString(const nrbf::VersionTriple& version) {
  if (!version) return "";
  return std::to_string((*version)[0]) + "." + std::to_string((*version)[1]) + "." + std::to_string((*version)[2]);
}

void SlimeStorage::SetDefaultSlimeRequest(std::function<void(std::string_view)> request) {
  DefaultRequest() = std::move(request);
}

void SlimeStorage::RequestDefaultSlime() {
  // The flag goes up before the callback runs, so a callback that loads the default slime at once,
  // and fails, does not come back in here.
  if (loadingDefault || !DefaultRequest()) return;
  Flag inRequest(loadingDefault);
  DefaultRequest()(DefaultSlime);
}

}  // namespace gx
