// Our files against the standard binary formatter, both ways, and gloopix-slimefile on every fixture.
// The peer (a C# program run by Mono) writes its fixtures at test time, each with a JSON of its values.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "game/codec/RecordJson.h"
#include "game/create/UnlockableData.h"
#include "game/slimes/SlimeFile.h"

namespace gx {
namespace {

namespace fs = std::filesystem;

// Checks the slime and unlock codecs against a separate reader and writer, the peer, and runs the
// command-line tool over the same files. The suite's setup has the peer write its fixtures once
// into a shared directory, each with a JSON of its values beside it. The tests then go three ways:
// decode the peer's files here, encode here and let the peer dump the result, or pass files
// through the tool. Both outside programs run through the shell, and a test judges them by exit
// status and captured output. Tests write their own results into that directory too, so setup must
// have succeeded first.
struct CommandResult {
  int status = -1;
  std::string out;
};

// Runs `command`; its output (with its error output when `withErrors`) goes to `out`.
CommandResult Command(const std::string& command, bool withErrors = true) {
  // A status of -1 stands for a command that could not be started or did not exit normally, so no
  // check for 0 or 1 can pass on it.
  CommandResult r;
  FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // The pipe is read to its end before pclose, so a command with more output than the pipe holds
  // is not left blocked or cut short.
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The arguments go into a shell line unquoted, so the paths in them must hold no spaces or shell
// characters.
std::string Peer(const std::string& args) { return std::string(GLOOPIX_MONO) + " " + GLOOPIX_PEER + " " + args; }

// A file that cannot be opened gives an empty string, which then shows up as a parse error or a
// mismatch in the caller.
std::string ReadText(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Uses EXPECT because gtest's ASSERT macros need a void function; after a failure the caller still
// gets a record and carries on.
template <class T>
T FromJsonText(const std::string& text) {
  JsonValue json;
  std::string error;
  EXPECT_TRUE(ParseJson(text, json, error)) << error << "\n" << text;
  T record;
  EXPECT_TRUE(RecordFromJson(json, record, error)) << error;
  return record;
}

class Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* build = std::getenv("GLOOPIX_BINARY_DIR");
    dir_ = (build ? fs::path(build) : fs::temp_directory_path()) / "interop-fixtures";
    fs::remove_all(dir_);
    CommandResult r = Command(Peer("write " + dir_.string()));
    ASSERT_EQ(r.status, 0) << r.out;
  }
  // Looks at the top level alone, so copies the tests put in "ours" and "tool" are not taken for
  // fixtures. Sorted because directory order is unspecified.
  static std::vector<fs::path> Fixtures(const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().extension() == ext) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }
  static inline fs::path dir_;
};

template <class T>
T DecodeUnlocks(const fs::path& p) {
  std::vector<uint8_t> bytes = *Files::ReadAll(p.string());
  T data;
  std::string error;
  EXPECT_TRUE(DecodeUnlockableData(bytes, data, error)) << p << ": " << error;
  return data;
}

TEST_F(Interop, PeerSlimeFilesReadIntoExactlyTheirValues) {
  std::vector<fs::path> files = Fixtures(".slimedat");
  ASSERT_EQ(files.size(), 5u);
  for (const fs::path& p : files) {
    std::vector<uint8_t> bytes = *Files::ReadAll(p.string());
    SlimeProperties got;
    std::string error;
    // The decoder takes the record alone, so the six bytes ahead of it in the file are skipped.
    ASSERT_TRUE(DecodeSlimeRecord(std::span(bytes).subspan(6), got, error)) << p << ": " << error;
    // replace_extension changes the path in place, hence the copy: p still has to name the slime
    // file in the messages.
    fs::path json = p;
    EXPECT_EQ(got, FromJsonText<SlimeProperties>(ReadText(json.replace_extension(".json")))) << p;
  }
}

TEST_F(Interop, PeerUnlockFilesReadIntoExactlyTheirValues) {
  auto bases = DecodeUnlocks<CreationSlimeUnlockableData>(dir_ / "bases.crsl");
  ASSERT_TRUE(bases.UnlockedCreationSlimesList);
  // _items is the backing array with its spare slots and _size the names in use: three additions
  // leave 4 slots, size 3 and version 3. Five names outgrow 4 slots, and doubling gives the 8
  // expected below.
  EXPECT_EQ(bases.UnlockedCreationSlimesList->_items.size(), 4u);
  EXPECT_EQ(bases.UnlockedCreationSlimesList->_size, 3);
  EXPECT_EQ(bases.UnlockedCreationSlimesList->_version, 3);
  EXPECT_EQ(bases.UnlockedCreationSlimesList->Names(), (std::vector<std::string>{"Clear Goo", "Butter", "Cloud"}));
  auto decos = DecodeUnlocks<DecUnlockableData>(dir_ / "decos.dec");
  ASSERT_TRUE(decos.UnlockedDecoList);
  EXPECT_EQ(decos.UnlockedDecoList->_items.size(), 8u);
  EXPECT_EQ(decos.UnlockedDecoList->Names().size(), 5u);
}

TEST_F(Interop, PeerReadsOurFilesIntoExactlyTheirValues) {
  fs::path ours = dir_ / "ours";
  fs::create_directories(ours);
  for (const fs::path& p : Fixtures(".slimedat")) {
    fs::path json = p;
    SlimeProperties want = FromJsonText<SlimeProperties>(ReadText(json.replace_extension(".json")));
    fs::path file = ours / p.filename();
    std::vector<uint8_t> bytes = EncodeSlimeFile(want, {1, 4, 0});
    ASSERT_TRUE(Files::WriteAtomic(file.string(), bytes));
    // Error output is left out here because the text is parsed as JSON, and a stray warning would
    // break it.
    CommandResult r = Command(Peer("dump " + file.string()), false);
    ASSERT_EQ(r.status, 0) << p << ": " << r.out;
    EXPECT_EQ(FromJsonText<SlimeProperties>(r.out), want) << p;
  }

  CreationSlimeUnlockableData bases;
  // The list is optional and must be created before Add can reach it.
  bases.UnlockedCreationSlimesList.emplace();
  for (const char* n : {"Clear Goo", "Butter", "Cloud"}) bases.UnlockedCreationSlimesList->Add(n);
  DecUnlockableData decos;
  decos.UnlockedDecoList.emplace();
  for (const char* n : {"Stars", "Hearts", "Glitter", "Beads", "Foam"}) decos.UnlockedDecoList->Add(n);
  ASSERT_TRUE(Files::WriteAtomic((ours / "bases.crsl").string(), EncodeUnlockableData(bases)));
  ASSERT_TRUE(Files::WriteAtomic((ours / "decos.dec").string(), EncodeUnlockableData(decos)));
  CommandResult b = Command(Peer("dump " + (ours / "bases.crsl").string()));
  ASSERT_EQ(b.status, 0) << b.out;
  // Compared as text, so names, order and whatever list bookkeeping the dump shows must all match
  // the peer's own file.
  EXPECT_EQ(b.out, ReadText(dir_ / "bases.json"));
  CommandResult d = Command(Peer("dump " + (ours / "decos.dec").string()));
  ASSERT_EQ(d.status, 0) << d.out;
  EXPECT_EQ(d.out, ReadText(dir_ / "decos.json"));
}

TEST_F(Interop, ToolRoundTripsEveryFixture) {
  const std::string tool = GLOOPIX_SLIMEFILE;
  fs::path work = dir_ / "tool";
  fs::create_directories(work);
  std::vector<fs::path> files = Fixtures(".slimedat");
  for (const char* ext : {".crsl", ".dec"})
    for (const fs::path& p : Fixtures(ext)) files.push_back(p);
  for (const fs::path& p : files) {
    // Keeps the extension, so bases.crsl becomes bases.crsl.json and fixtures differing only in
    // extension do not overwrite each other.
    const std::string stem = p.filename().string();
    CommandResult dump = Command(tool + " dump " + p.string(), false);
    ASSERT_EQ(dump.status, 0) << p << ": " << dump.out;
    // The temporary stream closes at the end of this statement, so the JSON is fully on disk
    // before the build command reads it.
    std::ofstream((work / (stem + ".json")).string()) << dump.out;
    const char* build = p.extension() == ".slimedat" ? " build " : " build-unlocks ";
    CommandResult built = Command(tool + build + (work / (stem + ".json")).string() + " " + (work / stem).string());
    ASSERT_EQ(built.status, 0) << p << ": " << built.out;
    CommandResult again = Command(tool + " dump " + (work / stem).string(), false);
    // Equal dumps show that nothing the tool prints was lost in rebuilding; the peer's dump after
    // it shows the rebuilt file also reads outside our own code.
    EXPECT_EQ(again.out, dump.out) << p;
    CommandResult peer = Command(Peer("dump " + (work / stem).string()));
    EXPECT_EQ(peer.status, 0) << p << ": " << peer.out;
  }
}

// The input gives bare names without slots, size or version, so the tool has to work those out
// itself to match the peer's dump.
TEST_F(Interop, ToolBuildsUnlockFilesFromPlainNamesAsTheGameAddsThem) {
  fs::path json = dir_ / "plain-names.json";
  std::ofstream(json.string())
      << R"({"CreationSlimeUnlockableData": {"UnlockedCreationSlimesList": ["Clear Goo", "Butter", "Cloud"]}})";
  fs::path out = dir_ / "plain-names.crsl";
  CommandResult built =
      Command(std::string(GLOOPIX_SLIMEFILE) + " build-unlocks " + json.string() + " " + out.string());
  ASSERT_EQ(built.status, 0) << built.out;
  CommandResult peer = Command(Peer("dump " + out.string()), false);
  ASSERT_EQ(peer.status, 0);
  EXPECT_EQ(peer.out, ReadText(dir_ / "bases.json"));  // the peer's own list after three additions
}

TEST_F(Interop, ToolRefusesHostileFilesWithAMessage) {
  int count = 0;
  for (const auto& e : fs::directory_iterator(GLOOPIX_HOSTILE_DIR)) {
    CommandResult r = Command(std::string(GLOOPIX_SLIMEFILE) + " dump " + e.path().string());
    // Exactly 1 is the tool's own refusal; a crash would give another status.
    EXPECT_EQ(r.status, 1) << e.path() << ": " << r.out;
    // rfind from position 0 matches at the start alone, so nothing may be printed ahead of the
    // message.
    EXPECT_EQ(r.out.rfind("gloopix-slimefile: " + e.path().string() + ": ", 0), 0u) << r.out;
    ++count;
  }
  // Keeps an empty directory from passing without a single file tried.
  EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace gx
