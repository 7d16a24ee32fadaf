/*
 * Runs the file layer against real files: joining paths, limited reads, file requests, atomic
 * replacement and the claim on the writable data folder. Everything happens in the scratch folder
 * that CoreFixture makes for each test and Path points into. Two tests fork a child process, one
 * to be killed during a write and one to hold the data folder while the parent tries to use it.
 * The parent kills and reaps each child before it checks what was left behind.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class FilesTest : public CoreFixture {};

TEST_F(FilesTest, JoinInsertsOneSeparator) {
  EXPECT_EQ(Files::Join("a", "b"), "a/b");
  EXPECT_EQ(Files::Join("a/", "b"), "a/b");
  // An empty first part must not yield "/b", which would turn a relative name into an absolute
  // one.
  EXPECT_EQ(Files::Join("", "b"), "b");
}

// A child replaces 1000 bytes of 'o' with 8 MiB of 'n' and is killed after a delay that grows from
// 0 to 5.5 ms over the twelve attempts, so the kill lands at different stages of the write. The
// file must then hold one content or the other in full.
TEST_F(FilesTest, ReplaceKilledMidWriteLeavesOldOrNewFile) {
  const std::string path = Path("slime.slimedat");
  const std::vector<uint8_t> oldBytes(1000, 'o');
  const std::vector<uint8_t> newBytes(8 << 20, 'n');
  ASSERT_TRUE(Files::WriteAtomic(path, oldBytes));
  int sawNew = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Files::WriteAtomic(path, newBytes);
      // Leaves without running the fixture's TearDown or exit handlers, which in the child would
      // act on the folder the parent still uses.
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 * attempt));
    kill(pid, SIGKILL);
    // Waits until the child is really gone, so nothing can change the file during the read below.
    waitpid(pid, nullptr, 0);
    auto got = Files::ReadAll(path);
    ASSERT_TRUE(got);
    bool isOld = *got == oldBytes, isNew = *got == newBytes;
    EXPECT_TRUE(isOld || isNew) << "attempt " << attempt << ": " << got->size() << " bytes";
    sawNew += isNew;
    // Puts the old content back, so the next attempt again has two contents to tell apart.
    if (isNew) { ASSERT_TRUE(Files::WriteAtomic(path, oldBytes)); }
  }
  // Recorded but not asserted, since whether a write finishes before the kill depends on the
  // machine's speed.
  RecordProperty("new_file_seen", sawNew);
}

TEST_F(FilesTest, RequestsReportMissingFilesAndRejectForeignAddresses) {
  ASSERT_TRUE(Files::WriteAtomic(Path("a.txt"), std::string("hello")));
  auto ok = FileRequest::Get("File://" + Path("a.txt"));
  ok->Wait();
  EXPECT_EQ(ok->text(), "hello");
  EXPECT_TRUE(ok->error().empty());
  auto missing = FileRequest::Get(Path("missing.txt"));
  EXPECT_FALSE(missing->error().empty());
  EXPECT_TRUE(missing->bytes().empty());
  EXPECT_FALSE(FileRequest::Get("http://example.invalid/x")->error().empty());
}

// Anything but a regular file is refused before it is opened (a FIFO would block, a device never
// ends), and a file above the limit before it is read: quickly, with one reason each.
TEST_F(FilesTest, SpecialAndOversizedFilesAreRefusedBeforeReading) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", Path("zero"));
  std::filesystem::create_directory(Path("folder"));
  {  // sparse: large on paper, nothing on disk
    FILE* f = std::fopen(Path("big").c_str(), "wb");
    ASSERT_TRUE(f);
    // Sets the size to 2 GiB without writing any data.
    ASSERT_EQ(::ftruncate(::fileno(f), 1ll << 31), 0);
    std::fclose(f);
  }
  ASSERT_TRUE(Files::WriteAtomic(Path("small"), std::string(100, 's')));
  // The limit is inclusive: the 100-byte file passes with a limit of 100 and is too large for 99.
  struct Case {
    const char* name;
    size_t limit;
    Files::ReadFailure failure;
  } cases[] = {
      {"fifo", Files::kPlayerFileLimit, Files::ReadFailure::NotAFile},
      {"zero", Files::kPlayerFileLimit, Files::ReadFailure::NotAFile},
      {"folder", Files::kPlayerFileLimit, Files::ReadFailure::NotAFile},
      {"big", Files::kPlayerFileLimit, Files::ReadFailure::TooLarge},
      {"small", 99, Files::ReadFailure::TooLarge},
      {"small", 100, Files::ReadFailure::None},
      {"missing", 100, Files::ReadFailure::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    Files::ReadResult direct = Files::Read(Path(c.name), c.limit);
    auto request = FileRequest::Get(Path(c.name), c.limit);
    LogCapture log;
    request->Wait();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(direct.failure, c.failure);
    EXPECT_EQ(request->error().empty(), c.failure == Files::ReadFailure::None);
    EXPECT_EQ(log.lines().size(), 0u);  // reads report, callers log
    if (c.failure != Files::ReadFailure::None) { EXPECT_TRUE(direct.bytes.empty()); }
    LogCapture logged;
    // ReadAll reduces the failure to an empty optional and logs one line for a refused file; a
    // missing file and a successful read log nothing.
    EXPECT_EQ(Files::ReadAll(Path(c.name), c.limit).has_value(), c.failure == Files::ReadFailure::None);
    EXPECT_EQ(logged.lines().size(),
              c.failure == Files::ReadFailure::None || c.failure == Files::ReadFailure::Missing ? 0u : 1u);
  }
}

TEST_F(FilesTest, AnUnusableDataFolderIsReportedOnce) {
  ASSERT_TRUE(Files::WriteAtomic(Path("file"), std::string("x")));
  // The data folder is set to a regular file, so nothing can be created beneath it. The four calls
  // below all fail, yet together they may log only one line.
  DataFolders::SetWritable(Path("file"));
  LogCapture log;
  EXPECT_FALSE(DataFolders::PrepareWritable());
  EXPECT_FALSE(Files::CreateDirectories(Path("file/Data")));
  EXPECT_FALSE(Files::WriteAtomic(Path("file/settings.txt"), std::string("y")));
  Settings::SetInt("Coins", 5);
  EXPECT_FALSE(Settings::Save());
  EXPECT_EQ(log.lines().size(), 1u);
  DataFolders::SetWritable(dir_.string());
  EXPECT_TRUE(DataFolders::PrepareWritable());
}

// A second copy of the game on the same data folder plays without writing into it, and only the
// copy holding the folder takes every temporary file there for a leftover.
TEST_F(FilesTest, OneCopyOfTheGameWritesTheDataFolder) {
  // The name ends in the id of the parent process, so its writer looks alive. The leftover must
  // therefore survive until this process holds the folder itself.
  const std::string live = Path("settings.txt.tmp") + std::to_string(::getppid());  // a process that lives
  ASSERT_TRUE(Files::WriteAtomic(live, std::string("x")));
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    DataFolders::PrepareWritable();
    // Tells the parent through the pipe whether the child got the folder for itself, then the
    // child sleeps to keep it until killed.
    const char ok = DataFolders::IsShared() ? 'n' : 'y';
    if (::write(fds[1], &ok, 1) != 1) _exit(1);
    ::pause();
    _exit(0);
  }
  char got = 0;
  // Blocks until the child has claimed the folder; without this the parent could get there first
  // and the roles would be reversed.
  ASSERT_EQ(::read(fds[0], &got, 1), 1);
  EXPECT_EQ(got, 'y');
  LogCapture log;
  EXPECT_TRUE(DataFolders::PrepareWritable());
  EXPECT_TRUE(DataFolders::IsShared());
  // While the folder is shared, this copy may not write, delete or clean up in it, not even its
  // own settings file.
  EXPECT_FALSE(Files::WriteAtomic(Path("settings.txt"), std::string("mine")));
  EXPECT_FALSE(Files::Delete(live));
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir_.string()), 0);
  EXPECT_FALSE(Files::Exists(Path("settings.txt")));
  kill(holder, SIGKILL);
  // The child must have ended before the folder is tried again, because its hold lasts as long as
  // the process.
  waitpid(holder, nullptr, 0);
  ::close(fds[0]);
  ::close(fds[1]);
  // The holder is gone: this copy takes the folder, and the writer's number no longer protects
  // its leftover.
  EXPECT_TRUE(DataFolders::PrepareWritable());
  EXPECT_FALSE(DataFolders::IsShared());
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir_.string()), 1);
  EXPECT_TRUE(Files::WriteAtomic(Path("settings.txt"), std::string("mine")));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // in use; not saving
}

// The files are created as b, then a, so a listing in creation order would fail.
TEST_F(FilesTest, ListingIsSortedAndEmptyForMissingFolder) {
  Files::CreateDirectories(Path("Data"));
  Files::WriteAtomic(Path("Data/b"), std::string("1"));
  Files::WriteAtomic(Path("Data/a"), std::string("2"));
  EXPECT_EQ(Files::List(Path("Data")), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Files::List(Path("nope")).empty());
}

}  // namespace
}  // namespace gx::test
