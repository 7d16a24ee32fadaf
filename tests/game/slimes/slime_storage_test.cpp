/*
 * Runs the slime loader and saver against real files in a scratch folder that holds a packaged and
 * a writable tree. A load resolves the name to a path, checks the six header bytes and then
 * decodes the record. Failures before decoding ask the registered callback for the default slime,
 * while a decoding failure goes back to the caller as text. The tests observe both outcomes
 * through the recorded requests and the captured log, whose line count often matters as much as
 * its wording.
 */
#include "game/slimes/SlimeStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/codec/NrbfReader.h"
#include "game/slimes/SlimeFile.h"
#include "tests/game/codec/StreamBuilder.h"
#include "tests/game/slimes/SampleSlimes.h"

namespace gx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Gives each test its own folder tree and a callback that records the requested names instead of
// loading anything. The data folders and the callback are set through static functions, so they
// outlast a single fixture object and SetUp must set them anew.
class SlimeStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running side by side out of each other's
    // files.
    root_ = fs::temp_directory_path() / ("gloopix-slimes-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "packaged" / "Data");
    fs::create_directories(root_ / "writable" / "Data");
    DataFolders::SetPackaged((root_ / "packaged").string());
    DataFolders::SetWritable((root_ / "writable").string());
    SlimeStorage::SetDefaultSlimeRequest([this](std::string_view name) { requests_.emplace_back(name); });
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to be dropped before the object is destroyed.
    SlimeStorage::SetDefaultSlimeRequest(nullptr);
    fs::remove_all(root_);
  }
  static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The header comes by value because the body is appended to that copy, which is then returned.
  static std::vector<uint8_t> WithHeader(std::vector<uint8_t> header, const std::vector<uint8_t>& body) {
    header.insert(header.end(), body.begin(), body.end());
    return header;
  }
  // Yields the encoded sample record without its six header bytes, so a test can put a header of
  // its own in front.
  static std::vector<uint8_t> Stream() {
    std::vector<uint8_t> file = EncodeSlimeFile(test::SampleSlime(), SlimeStorage::currentVersion);
    return {file.begin() + 6, file.end()};
  }

  fs::path root_;
  std::vector<std::string> requests_;
};

// One row of the header table: the file to place, whether it loads, and the exact log lines
// expected, in order.
struct HeaderCase {
  const char* name;
  std::optional<std::vector<uint8_t>> file;  // none: no file at all
  bool readable;
  std::vector<LogLine> log;
};

// Readable versions run from 1.0.0 to the current 1.4.0, both included, and the rows sit on the
// edges: 0.255.255 is just below, 1.4.1 just above. In the short header the identifier is complete
// but two version bytes are absent; they count as zero in the message, giving 1.0.0, yet the file
// is still refused.
TEST_F(SlimeStorageTest, HeaderAndVersionFailuresFollowTheTable) {
  const std::string refused = ", Attempting to load default slime.";
  const std::string wrongHeader = "Unrecognized file header/Missing File";
  const HeaderCase cases[] = {
      {"missing", std::nullopt, false, {{LogLevel::Warning, wrongHeader}}},
      {"empty", std::vector<uint8_t>{}, false, {{LogLevel::Warning, wrongHeader}}},
      {"wrong identifier", WithHeader({2, 0, 0, 1, 4, 0}, Stream()), false, {{LogLevel::Warning, wrongHeader}}},
      {"newer version",
       WithHeader({1, 0, 0, 1, 4, 1}, Stream()),
       false,
       {{LogLevel::Warning, "File version not readable :- 1.4.1" + refused}}},
      {"below 1.0.0",
       WithHeader({1, 0, 0, 0, 255, 255}, Stream()),
       false,
       {{LogLevel::Warning, "File version not readable :- 0.255.255" + refused}}},
      {"header cut short",
       std::vector<uint8_t>{1, 0, 0, 1},
       false,
       {{LogLevel::Error, "Unable to read the slime file header: the file ends after 4 bytes"},
        {LogLevel::Warning, "File version not readable :- 1.0.0" + refused}}},
      {"version 1.0.0", WithHeader({1, 0, 0, 1, 0, 0}, Stream()), true, {}},
      {"version 1.3.7", WithHeader({1, 0, 0, 1, 3, 7}, Stream()), true, {}},
      {"version 1.4.0", WithHeader({1, 0, 0, 1, 4, 0}, Stream()), true, {}},
  };
  for (const HeaderCase& c : cases) {
    // All rows share the name "s", so the previous row's file must go or the "missing" row would
    // find one.
    fs::remove(SlimeStorage::GetAssetFilenameWithPath("s"));
    if (c.file) WriteFile(SlimeStorage::GetAssetFilenameWithPath("s"), *c.file);
    requests_.clear();
    LogCapture log;
    SlimeStorage::Retrieved r = SlimeStorage::RetrieveSlimeProperties("s");
    EXPECT_EQ(r.properties.has_value(), c.readable) << c.name;
    // Header failures leave decodeError empty; that field is for records that fail to decode.
    EXPECT_TRUE(r.decodeError.empty()) << c.name;
    if (c.readable) { EXPECT_EQ(*r.properties, test::SampleSlime()) << c.name; }
    EXPECT_EQ(requests_, c.readable ? std::vector<std::string>{} : std::vector<std::string>{"DefaultGoo"}) << c.name;
    // Stops here when the counts differ, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(log.lines().size(), c.log.size()) << c.name;
    for (size_t i = 0; i < c.log.size(); ++i) {
      EXPECT_EQ(log.lines()[i].level, c.log[i].level) << c.name;
      EXPECT_EQ(log.lines()[i].text, c.log[i].text) << c.name;
    }
  }
}

// The last used slime comes from the settings, and names travel with shared slimes: a name that
// is not a bare name never reaches a path; it gets one warning and the default slime.
TEST_F(SlimeStorageTest, NamesThatAreNotBareNamesGiveTheDefaultSlime) {
  // A real, loadable slime lies where "../../outside" leads from writable/Data, so following that
  // name would succeed and the test would notice.
  WriteFile((root_ / "outside.slimedat").string(), EncodeSlimeFile(test::SampleSlime(), SlimeStorage::currentVersion));
  for (const std::string& name : std::vector<std::string>{"../../outside", "../outside", "Data/../../outside",
                                                          "/etc/passwd", "a\\b", "", "x\ny", std::string(200, 'n')}) {
    SCOPED_TRACE(name);
    requests_.clear();
    LogCapture log;
    EXPECT_FALSE(SlimeStorage::RetrieveSlimeProperties(name).properties);
    EXPECT_EQ(requests_, std::vector<std::string>{"DefaultGoo"});
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// A FIFO would block the reader, a device or a huge file would exhaust memory: each is refused
// quickly with one line giving the reason, and the default slime takes its place.
TEST_F(SlimeStorageTest, SpecialAndOversizedSlimeFilesAreRefusedQuickly) {
  // Nothing ever opens the FIFO for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(::mkfifo(SlimeStorage::GetPersistentFname("fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", SlimeStorage::GetPersistentFname("zero"));
  fs::create_directory(SlimeStorage::GetPersistentFname("folder"));
  // The file starts as a valid slime and is padded to one byte over the limit, so size is the
  // reason for refusal, not content.
  std::vector<uint8_t> big = EncodeSlimeFile(test::SampleSlime(), SlimeStorage::currentVersion);
  big.resize(Files::kPlayerFileLimit + 1);
  WriteFile(SlimeStorage::GetPersistentFname("big"), big);
  for (const char* name : {"fifo", "zero", "folder", "big"}) {
    SCOPED_TRACE(name);
    requests_.clear();
    LogCapture log;
    const auto start = steady_clock::now();
    EXPECT_FALSE(SlimeStorage::RetrieveSlimeProperties(name).properties);
    EXPECT_LT(steady_clock::now() - start, seconds(1));
    EXPECT_EQ(requests_, std::vector<std::string>{"DefaultGoo"});
    ASSERT_EQ(log.lines().size(), 1u);  // the reason, once
    EXPECT_TRUE(log.ContainsSubstring("Couldn't read '" + SlimeStorage::GetPersistentFname(name) + "'"));
  }
}

TEST_F(SlimeStorageTest, DecodingErrorReachesTheCallerWithoutDefaultSlime) {
  std::vector<uint8_t> stream = Stream();
  // The header stays whole and half the record is gone, so the version check passes and the
  // failure comes from decoding.
  stream.resize(stream.size() / 2);
  WriteFile(SlimeStorage::GetAssetFilenameWithPath("cut"), WithHeader({1, 0, 0, 1, 4, 0}, stream));
  LogCapture log;
  SlimeStorage::Retrieved r = SlimeStorage::RetrieveSlimeProperties("cut");
  EXPECT_FALSE(r.properties);
  // A search pinned to position 0 compares just the beginning; the decoder's own reason follows
  // the colon.
  EXPECT_EQ(
      r.decodeError.rfind("Unable to decode slime file '" + SlimeStorage::GetAssetFilenameWithPath("cut") + "': ", 0),
      0u)
      << r.decodeError;
  EXPECT_TRUE(log.Contains(LogLevel::Error, r.decodeError));
  EXPECT_TRUE(requests_.empty());
}

TEST_F(SlimeStorageTest, FailingDefaultSlimeAsksForNothingMore) {
  // The slime component answers a request by loading the default, which is missing too.
  SlimeStorage::SetDefaultSlimeRequest([this](std::string_view name) {
    requests_.emplace_back(name);
    // Loads from inside the callback, as a real listener would. If a failed load of "DefaultGoo"
    // asked for the default again, this would recurse without end.
    SlimeStorage::RetrieveSlimeProperties(name);
  });
  LogCapture log;
  EXPECT_FALSE(SlimeStorage::RetrieveSlimeProperties("gone").properties);
  EXPECT_EQ(requests_, std::vector<std::string>{"DefaultGoo"});
  requests_.clear();
  EXPECT_FALSE(SlimeStorage::RetrieveSlimeProperties("DefaultGoo").properties);
  EXPECT_TRUE(requests_.empty());
  // The three are "gone", the "DefaultGoo" load nested in its callback, and the direct
  // "DefaultGoo" load.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);  // one for each missing file looked at
}

TEST_F(SlimeStorageTest, OldRecordIsReportedAndStillUsed) {
  SlimeProperties old = test::SampleSlime();
  // This version sits inside the record and is separate from the one in the header, which is 1.4.0
  // here and passes. Major counts first, so 0.9.255 is older than 1.0.0 despite its larger later
  // numbers.
  old.PropertiesVersion = std::array<uint8_t, 3>{0, 9, 255};
  WriteFile(SlimeStorage::GetAssetFilenameWithPath("old"), EncodeSlimeFile(old, {1, 4, 0}));
  LogCapture log;
  SlimeStorage::Retrieved r = SlimeStorage::RetrieveSlimeProperties("old");
  ASSERT_TRUE(r.properties);
  EXPECT_EQ(*r.properties, old);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Incompatible game version :- 0.9.255"));
  EXPECT_TRUE(old.IsOldVersion(1, 0, 0));
  // The comparison is strict: a record of exactly 1.0.0 is not old.
  old.PropertiesVersion = std::array<uint8_t, 3>{1, 0, 0};
  EXPECT_FALSE(old.IsOldVersion(1, 0, 0));
  old.PropertiesVersion = SlimeStorage::currentVersion;
  EXPECT_FALSE(old.IsOldVersion(1, 0, 0));
}

TEST_F(SlimeStorageTest, WritableFolderWinsOverPackaged) {
  SlimeProperties packaged = test::SampleSlime(), user = test::SampleSlime();
  user.DecorationObj = "Mine";
  WriteFile(SlimeStorage::GetAssetFilenameWithPath("both"), EncodeSlimeFile(packaged, {1, 4, 0}));
  // No writable file exists yet, so the packaged one is used; the same name resolves differently
  // as soon as the second file is written.
  EXPECT_EQ(SlimeStorage::RetrieveSlimeProperties("both").properties->DecorationObj, "Star");
  WriteFile(SlimeStorage::GetPersistentFname("both"), EncodeSlimeFile(user, {1, 4, 0}));
  EXPECT_EQ(SlimeStorage::SolveSlimeFilename("both"), (root_ / "writable" / "Data" / "both.slimedat").string());
  EXPECT_EQ(SlimeStorage::RetrieveSlimeProperties("both").properties->DecorationObj, "Mine");
}

TEST_F(SlimeStorageTest, SaveWritesHeaderAndRecordAndReportsSize) {
  SlimeProperties s = test::SampleSlime();
  // Clearing both optional members lets the stream check further down see how absence is written.
  s.DecorationMaterials.reset();
  s.MaterialSecondary.reset();
  const std::string path = SlimeStorage::GetPersistentFname("__user_5");
  LogCapture log;
  ASSERT_TRUE(SlimeStorage::Save(path, s));
  std::vector<uint8_t> file = *Files::ReadAll(path);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 6), (std::vector<uint8_t>{1, 0, 0, 1, 4, 0}));
  // The size is whole kilobytes by integer division, so a file of 1500 bytes would be reported as
  // 1 KB.
  EXPECT_TRUE(
      log.Contains(LogLevel::Info, "Cutout '" + path + "' saved (size=" + std::to_string(file.size() / 1024) + " KB)"));
  EXPECT_EQ(*SlimeStorage::RetrieveSlimeProperties("__user_5").properties, s);

  // Absent members are null records, not empty objects.
  nrbf::Graph g;
  // Reads the raw object graph instead of a slime record, since a decoded record could not show
  // whether an absent member was stored as null or as an empty object.
  ASSERT_TRUE(nrbf::ReadGraph(std::span(file).subspan(6), g).ok);
  // Members of an object lie side by side in the shared value list, starting at first, so the
  // offsets below are member positions in the saved class. Adding or moving a member ahead of them
  // shifts these numbers.
  const nrbf::Object& root = g.objects[g.root];
  EXPECT_EQ(g.values[root.first + 26].kind, nrbf::ValueKind::Null);  // DecorationMaterials
  EXPECT_EQ(g.values[root.first + 28].kind, nrbf::ValueKind::Null);  // MaterialSecondary

  LogCapture empty;
  EXPECT_FALSE(SlimeStorage::Save("", s));
  EXPECT_TRUE(empty.Contains(LogLevel::Error, "Invalid/Empty saving file name"));
}

TEST_F(SlimeStorageTest, DecodedRecordLacksInitialValues) {
  // A file written before the blink members existed.
  test::StreamBuilder b;
  // Builds by hand a stream whose class declares a single member, so everything else in the record
  // is absent from the file.
  b.Start().Library(2).Class(1, "SlimeProperties", {{"UniqueFileCode", nrbf::PrimitiveType::None}}, 2);
  b.String(3, "zumbly_code1").Finish();
  WriteFile(SlimeStorage::GetAssetFilenameWithPath("short"), WithHeader({1, 0, 0, 1, 4, 0}, b.bytes()));
  SlimeProperties s = *SlimeStorage::RetrieveSlimeProperties("short").properties;
  EXPECT_EQ(s.UniqueFileCode, "zumbly_code1");
  // Members the file lacks come out as zero or false, not as the values a newly constructed record
  // has. Blinkceiling_M shows the difference: 0 after decoding, 35 after construction.
  EXPECT_EQ(s.Blinkceiling_M, 0);
  EXPECT_EQ(s.FingerRadius, 0);
  EXPECT_FALSE(s.isFixedDuringDrag);
  EXPECT_EQ(SlimeProperties().Blinkceiling_M, 35);
}

// The number in a name is the count of whole seconds left until the year 2100, so later files get
// smaller numbers and, with equally many digits, sort first.
TEST(SlimeStorageNames, SortableNamesCountDownToTheCentury) {
  // One second before 2100, hence the 1 in the name.
  const sys_seconds last = sys_days{year{2099} / December / 31} + hours{23} + minutes{59} + seconds{59};
  EXPECT_EQ(SlimeStorage::CreateUserFname(last), "__user_1");
  // Here 1.5 seconds remain, and the fraction is dropped.
  EXPECT_EQ(SlimeStorage::GetSortableFilename("shot", "png", last - milliseconds{500}), "shot1.png");
  // 100 seconds before a moment that itself has 1 left gives 101; one second later gives 100.
  std::string earlier = SlimeStorage::CreateUserFname(last - seconds{100});
  std::string later = SlimeStorage::CreateUserFname(last - seconds{99});
  EXPECT_EQ(earlier, "__user_101");
  EXPECT_EQ(later, "__user_100");
  EXPECT_EQ(SlimeStorage::ConvertVersionToString(SlimeStorage::currentVersion), "1.4.0");
  // One byte for each part, major highest: 1 * 65536 + 4 * 256 + 0 = 66560.
  EXPECT_EQ(SlimeStorage::ConvertVersionToLongNumber(SlimeStorage::currentVersion), 66560u);
  EXPECT_EQ(SlimeStorage::ConvertVersionToString(std::nullopt), "");
}

}  // namespace
}  // namespace gx
