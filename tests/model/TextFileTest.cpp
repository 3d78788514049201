/*
 * Tests reading, writing and appending of text lines, and above all how a save treats whatever
 * stands at the target name. FindSaveTarget decides the route: regular files and new names are
 * replaced, pipes and devices are written in place, and the rest is refused with an errno value.
 * SaveFileBytes and WriteTextLines are then checked against the bytes that arrive, the kinds of
 * the names involved and the number of entries left in the folder. Tests that need files work in a
 * TempDir of their own, and pipes are drained by a FifoReader thread.
 */
#include "model/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace cambrel;

namespace {

// Binary mode keeps the bytes as they are, and reading runs to the end of the stream, so this also
// drains a pipe. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // The name comes from the running test, so a TempDir has to be created inside a test body;
    // elsewhere current_test_info() is null.
    path = std::filesystem::temp_directory_path() / ("cambrel-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same seed and test name may have left, since several
    // tests count the entries.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  // Links are removed without being followed, so a link to /dev/null goes away and the device
  // stays.
  ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(TextFile, SplitsOnEveryLineEnding) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V lines;
  };
  // An ending closes a line instead of opening a new one, so "a\rb\r" has two lines and an empty
  // text has none. CR followed by LF counts once: in "a\r\r\nb" the first CR ends "a" and the CRLF
  // ends an empty line.
  for (const auto& c : {Case{"a\r\nb\r\n", V{"a", "b"}}, Case{"a\nb", V{"a", "b"}}, Case{"a\rb\r", V{"a", "b"}},
                        Case{"a\n\nb\n", V{"a", "", "b"}}, Case{"", V{}}, Case{"\r\n", V{""}},
                        Case{"a\r\r\nb", V{"a", "", "b"}}, Case{"a\rb\nc\r\nd", V{"a", "b", "c", "d"}},
                        Case{"\na\r", V{"", "a"}}}) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
  }
}

TEST(TextFile, WritesCrlfAndReplacesTheTargetWhole) {
  TempDir dir;
  auto file = (dir.path / "map.MEA").string();
  // Longer than the second content, so that any rest of the old file would show in the byte
  // comparison.
  ASSERT_TRUE(WriteTextLines(file, {"old", "content", "longer than the new one"}));
  ASSERT_TRUE(WriteTextLines(file, {"1  Title", "x\xB2"}));
  EXPECT_EQ(ReadBytes(file), "1  Title\r\nx\xB2\r\n");
  // Nothing is left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);

  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(file, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"1  Title", "x\xB2"}));
}

TEST(TextFile, FailuresLeaveTheTargetAlone) {
  TempDir dir;
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadTextLines((dir.path / "missing.MEA").string(), lines));
  EXPECT_FALSE(WriteTextLines((dir.path / "no-such-dir" / "x.MEA").string(), {"a"}));
  // A target that is a directory cannot be replaced; the temporary goes away.
  std::filesystem::create_directories(dir.path / "busy");
  EXPECT_FALSE(WriteTextLines((dir.path / "busy").string(), {"a"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path / "busy"));
  // The one entry is the folder "busy" itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);
}

TEST(TextFile, AppendCreatesAndExtends) {
  TempDir dir;
  auto file = (dir.path / "MapCharacteristica.txt").string();
  ASSERT_TRUE(AppendTextLines(file, {"head"}));
  ASSERT_TRUE(AppendTextLines(file, {"one", "two"}));
  EXPECT_EQ(ReadBytes(file), "head\r\none\r\ntwo\r\n");
}

TEST(TextFile, FileNamesAreSpelledAsTheFileSystemSpellsThem) {
  TempDir dir;
  // A folder and a file whose names Windows-1252 cannot hold, in UTF-8.
  const std::string folder = dir.path.string() + "/mapy \xC5\x82opatki";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string file = folder + "/\xC3\xB8\xE4\xB8\xAD.MEA";
  ASSERT_TRUE(WriteTextLines(file, {"1 Map"}));
  // Looks the file up by a name spelled independently of the escaped bytes above, which shows that
  // the name reached the file system as UTF-8 without conversion.
  EXPECT_TRUE(std::filesystem::exists(dir.path / u8"mapy łopatki" / u8"ø中.MEA"));
  ASSERT_TRUE(WriteTextLines(file, {"1 Map", "again"}));  // replaced in place
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(file, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"1 Map", "again"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

namespace {

// Answers for the file system: every file is read-only.
struct ReadOnlyFiles : WritePermission {
  // The returned errno value is what the failed save has to report.
  int MayReplace(const std::string&) const override { return EACCES; }
};

std::size_t EntryCount(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

}  // namespace

TEST(TextFile, AFileTheUserMayNotWriteIsNotReplaced) {
  TempDir dir;
  const auto file = (dir.path / "map.MEA").string();
  ASSERT_TRUE(WriteTextLines(file, {"old"}));
  // Cleared so that a value left by an earlier call cannot satisfy the check below.
  errno = 0;
  EXPECT_FALSE(WriteTextLines(file, {"new"}, ReadOnlyFiles{}));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(ReadBytes(file), "old\r\n");
  EXPECT_EQ(EntryCount(dir.path), 1u);
  // A new file is no replacement: nothing to ask.
  EXPECT_TRUE(WriteTextLines((dir.path / "new.MEA").string(), {"new"}, ReadOnlyFiles{}));
}

TEST(TextFile, AReadOnlyFileRefusesAnOrdinaryUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file; the refusal is tested through WritePermission";
  TempDir dir;
  const auto file = dir.path / "map.MEA";
  ASSERT_TRUE(WriteTextLines(file.string(), {"old"}));
  // The folder stays writable, and renaming over a file needs permission for the folder only. The
  // refusal must therefore come from looking at the file itself.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_FALSE(WriteTextLines(file.string(), {"new"}));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(ReadBytes(file), "old\r\n");
}

TEST(TextFile, TheReplacementKeepsPermissionsAndLinks) {
  namespace fs = std::filesystem;
  TempDir dir;
  const fs::path file = dir.path / "map.MEA", link = dir.path / "link.MEA";
  ASSERT_TRUE(WriteTextLines(file.string(), {"old"}));
  // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a mode that was
  // not carried over shows.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  // The link holds a bare file name, which is resolved from the link's folder and not from the
  // working directory.
  fs::create_symlink(file.filename(), link);
  ASSERT_TRUE(WriteTextLines(link.string(), {"new"}));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(file), "new\r\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, mode);
  EXPECT_EQ(EntryCount(dir.path), 2u);
}

namespace {

namespace fs = std::filesystem;

// What stands at a name, without following a link there.
enum class Kind { None, File, Link, Fifo, CharDevice, Folder, Other };

Kind KindAt(const fs::path& p) {
  struct stat status {};
  // lstat reports on the link and not on its target, so a dangling link is still a Link. Any
  // failure counts as None, not only a missing name.
  if (::lstat(p.c_str(), &status) != 0) return Kind::None;
  if (S_ISREG(status.st_mode)) return Kind::File;
  if (S_ISLNK(status.st_mode)) return Kind::Link;
  if (S_ISFIFO(status.st_mode)) return Kind::Fifo;
  if (S_ISCHR(status.st_mode)) return Kind::CharDevice;
  if (S_ISDIR(status.st_mode)) return Kind::Folder;
  return Kind::Other;
}

// A null device of the test's own, so that nothing a save does can touch the
// system's; null when the user may not make device nodes.
bool MakeNullDevice(const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }

// Reads a FIFO to its end on a thread of its own while the test writes it.
struct FifoReader {
  std::string bytes;
  std::thread thread;
  // The thread writes through this, so the object must stay where it was built. Opening a FIFO for
  // reading waits for a writer, which is why it cannot happen on the test's own thread.
  explicit FifoReader(const fs::path& fifo) {
    thread = std::thread([this, fifo] { bytes = ReadBytes(fifo); });
  }
  // Joining comes first, as bytes belongs to the thread until it ends. Call this once before the
  // reader is destroyed: a std::thread that is still joinable terminates the program.
  std::string Finish() {
    thread.join();
    return bytes;
  }
};

}  // namespace

TEST(TextFile, EachKindOfTargetHasItsRoute) {
  TempDir dir;
  const fs::path file = dir.path / "map.SMO", fifo = dir.path / "pipe", folder = dir.path / "folder";
  ASSERT_TRUE(WriteTextLines(file.string(), {"old"}));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  fs::create_symlink("map.SMO", dir.path / "to-file");
  fs::create_symlink("to-file", dir.path / "to-link");
  fs::create_symlink("new.SMO", dir.path / "to-nothing");
  fs::create_symlink("pipe", dir.path / "to-fifo");
  fs::create_symlink("/dev/null", dir.path / "to-null");
  fs::create_symlink("loop-b", dir.path / "loop-a");
  fs::create_symlink("loop-a", dir.path / "loop-b");
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketName = (dir.path / "socket").string();
  // Strictly smaller, so that the zero-filled address keeps a terminating zero after the copied
  // name.
  ASSERT_LT(socketName.size(), sizeof address.sun_path);
  std::copy(socketName.begin(), socketName.end(), address.sun_path);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  struct Case {
    const char* name;
    SaveRoute route;
    std::string target;  // Replace: the file replaced; InPlace: the name written
    int error;
  };
  const auto at = [&](const char* name) { return (dir.path / name).string(); };
  // For a replacement the chain of links is followed to its end: to-link leads over to-file to
  // map.SMO, and to-nothing to the new.SMO that does not exist yet. For writing in place the name
  // stays as given, link or not, because opening it follows the link anyway.
  for (const Case& c : {Case{"map.SMO", SaveRoute::Replace, at("map.SMO"), 0},
                        Case{"new.SMO", SaveRoute::Replace, at("new.SMO"), 0},
                        Case{"to-file", SaveRoute::Replace, at("map.SMO"), 0},
                        Case{"to-link", SaveRoute::Replace, at("map.SMO"), 0},
                        Case{"to-nothing", SaveRoute::Replace, at("new.SMO"), 0},
                        Case{"pipe", SaveRoute::InPlace, at("pipe"), 0},
                        Case{"to-fifo", SaveRoute::InPlace, at("to-fifo"), 0},
                        Case{"to-null", SaveRoute::InPlace, at("to-null"), 0},
                        Case{"folder", SaveRoute::Refused, "", EISDIR},
                        Case{"socket", SaveRoute::Refused, "", ENXIO},
                        Case{"loop-a", SaveRoute::Refused, "", ELOOP},
                        Case{"map.SMO/x", SaveRoute::Refused, "", ENOTDIR}}) {
    // Nobody reads the pipe here, so a lookup that opened it for writing in blocking mode would
    // hang the test.
    const SaveTarget target = FindSaveTarget(at(c.name));
    EXPECT_EQ(target.Route, c.route) << c.name;
    EXPECT_EQ(target.Error, c.error) << c.name;
    if (c.route != SaveRoute::Refused) {
      // Normalized as text only, so that a spelling with "./" in it compares equal without asking
      // the file system again.
      EXPECT_EQ(fs::path(target.Name).lexically_normal(), fs::path(c.target)) << c.name;
    }
  }
  // The system's own names of a device and of what a descriptor writes to.
  EXPECT_EQ(FindSaveTarget("/dev/null").Route, SaveRoute::InPlace);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  EXPECT_EQ(FindSaveTarget("/dev/fd/" + std::to_string(ends[1])).Route, SaveRoute::InPlace);
  ::close(ends[0]);
  ::close(ends[1]);
  ::close(socket);
}

// Whatever a path names, a save leaves every name on the way what it was (a
// new name becomes a file), and the bytes reach the end of it.
TEST(TextFile, ASaveReplacesOnlyFilesAndWritesThroughEverythingElse) {
  TempDir dir;
  // Making a device node usually needs root; without that right the two device targets are left
  // out.
  const bool devices = MakeNullDevice(dir.path / "null");
  struct Target {
    const char* name;
    std::function<void(const fs::path&)> make;  // null: a new name
    std::vector<const char*> onTheWay;          // the names the save passes, with their kinds before
    bool readBack;                              // whether the end holds the bytes afterwards
  };
  const auto file = [](const fs::path& p) { ASSERT_TRUE(WriteTextLines(p.string(), {"old", "lines"})); };
  // Gives back a maker that creates a link to the given name, to fit the make member.
  const auto link = [](const char* to) { return [to](const fs::path& p) { fs::create_symlink(to, p); }; };
  std::vector<Target> targets = {
      {"new.SMO", nullptr, {}, true},
      {"file.SMO", file, {"file.SMO"}, true},
      {"link.SMO",
       [&](const fs::path& p) {
         file(dir.path / "linked.SMO");
         link("linked.SMO")(p);
       },
       {"link.SMO", "linked.SMO"},
       true},
      {"dangling.SMO", link("made.SMO"), {"dangling.SMO"}, true},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, {"fifo"}, true},
      {"fifo-link",
       [](const fs::path& p) {
         ASSERT_EQ(::mkfifo((p.parent_path() / "fifo2").c_str(), 0600), 0);
         fs::create_symlink("fifo2", p);
       },
       {"fifo-link", "fifo2"},
       true},
  };
  if (devices) {
    // The device exists already, so its maker does nothing. It must not be null, since null stands
    // for a new name that has to end up as a regular file.
    targets.push_back({"null", [](const fs::path&) {}, {"null"}, false});
    targets.push_back({"null-link", link("null"), {"null-link", "null"}, false});
  }
  // A fixed seed gives the same sizes and bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (const Target& t : targets) {
    const fs::path path = dir.path / t.name;
    if (t.make) t.make(path);
    std::vector<Kind> before;
    for (const char* name : t.onTheWay) before.push_back(KindAt(dir.path / name));
    // Sizes run from 1 to 70000, while a Linux pipe holds 65536 bytes by default. A larger save
    // has to wait for the reader and carry on after a partial write.
    std::string bytes(1 + random() % 70000, '\0');  // past a pipe's buffer now and then
    for (char& b : bytes) b = static_cast<char>(random());

    const SaveTarget target = FindSaveTarget(path.string());
    ASSERT_NE(target.Route, SaveRoute::Refused) << t.name;
    // canonical follows fifo-link to the FIFO, where KindAt alone would say Link. It throws for a
    // missing name, so the route is tested first: new names take the Replace route and do not get
    // that far.
    const bool fifo = target.Route == SaveRoute::InPlace && KindAt(fs::canonical(path)) == Kind::Fifo;
    std::optional<FifoReader> reader;
    // Built in place inside the optional, and before the save, because opening a FIFO for writing
    // waits until a reader is there.
    if (fifo) reader.emplace(path);
    const bool saved = SaveFileBytes(path.string(), bytes);
    EXPECT_TRUE(saved) << t.name << ": " << std::strerror(errno);
    // A failed save may not have opened the FIFO at all, and the reader would wait forever in
    // Finish. Opening and closing the write end gives it a writer and then the end of the data.
    if (!saved && fifo) ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
    // A null device keeps nothing, so there the written bytes stand in for the read ones and the
    // content checks pass trivially; the kinds are what is tested.
    const std::string read = fifo ? reader->Finish() : t.readBack ? ReadBytes(path) : bytes;
    EXPECT_EQ(read.size(), bytes.size()) << t.name;
    // Not EXPECT_EQ, which would print up to 70000 random bytes on a failure.
    EXPECT_TRUE(read == bytes) << t.name;
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(KindAt(dir.path / t.onTheWay[i]), before[i]) << t.name;
    if (!t.make) {
      EXPECT_EQ(KindAt(path), Kind::File) << t.name;
    }
  }
  EXPECT_EQ(KindAt(dir.path / "made.SMO"), Kind::File);
  // Nothing is left beside any of them.
  for (const auto& entry : fs::directory_iterator(dir.path))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(TextFile, TheSystemsNullDeviceIsWrittenWhereItStands) {
  // Only once the route is known not to replace it.
  ASSERT_EQ(FindSaveTarget("/dev/null").Route, SaveRoute::InPlace);
  EXPECT_TRUE(SaveFileBytes("/dev/null", "1  Title\r\n"));
  EXPECT_EQ(KindAt("/dev/null"), Kind::CharDevice);
}

TEST(TextFile, APipeTakesTheBytesAndABrokenOneIsAFailureNotAnEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string writeEnd = "/dev/fd/" + std::to_string(ends[1]);
  ASSERT_EQ(FindSaveTarget(writeEnd).Route, SaveRoute::InPlace);
  // Six bytes fit into the pipe's buffer, so the save returns without a reader running at the same
  // time.
  ASSERT_TRUE(SaveFileBytes(writeEnd, "a\r\nb\r\n"));
  // Zero-filled and larger than the six bytes, so the text read is terminated.
  char got[16] = {};
  EXPECT_EQ(::read(ends[0], got, sizeof got), 6);
  EXPECT_EQ(std::string(got), "a\r\nb\r\n");
  // The reader has gone: the save fails with the system's reason, and the
  // program goes on.
  ::close(ends[0]);
  errno = 0;
  EXPECT_FALSE(SaveFileBytes(writeEnd, "lost"));
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process. Getting
  // as far as this check shows that the save held the signal off.
  EXPECT_EQ(errno, EPIPE);
  sigset_t pending;
  sigpending(&pending);
  // A signal merely blocked during the write would still be pending and strike later, so it has to
  // be gone as well.
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  ::close(ends[1]);
}

TEST(TextFile, AFileNoNameLeadsToIsWrittenWhereItStands) {
  TempDir dir;
  const fs::path file = dir.path / "gone.SMO";
  ASSERT_TRUE(WriteTextLines(file.string(), {"old", "and longer"}));
  // The open descriptor keeps the file's content alive after its name is removed. Read access is
  // enough, since on Linux opening /dev/fd/N opens the file anew.
  const int fd = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  fs::remove(file);
  const std::string name = "/dev/fd/" + std::to_string(fd);
  ASSERT_EQ(FindSaveTarget(name).Route, SaveRoute::InPlace);
  EXPECT_TRUE(WriteTextLines(name, {"new"}));
  // The old content was longer, so this also shows that writing in place cuts the file first.
  EXPECT_EQ(ReadBytes(name), "new\r\n");
  // No file may appear under the old name or one derived from it.
  EXPECT_EQ(EntryCount(dir.path), 0u);
  ::close(fd);
}

TEST(TextFile, WhatIsNeitherFileNorDeviceIsRefusedWithTheSystemsReason) {
  TempDir dir;
  const fs::path folder = dir.path / "folder";
  fs::create_directory(folder);
  fs::create_symlink("folder", dir.path / "to-folder");
  // The link is followed for the decision, so both names give EISDIR, yet the link itself stays a
  // link.
  for (const char* name : {"folder", "to-folder"}) {
    errno = 0;
    EXPECT_FALSE(WriteTextLines((dir.path / name).string(), {"a"})) << name;
    EXPECT_EQ(errno, EISDIR) << name;
  }
  EXPECT_EQ(KindAt(folder), Kind::Folder);
  EXPECT_EQ(KindAt(dir.path / "to-folder"), Kind::Link);
  EXPECT_EQ(EntryCount(dir.path), 2u);
}

TEST(TextFile, AppendingKeepsTheFileAndFeedsAPipe) {
  TempDir dir;
  const fs::path fifo = dir.path / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Started before the append, which would otherwise wait for a reader when it opens the FIFO.
  FifoReader reader(fifo);
  ASSERT_TRUE(AppendTextLines(fifo.string(), {"one"}));
  // Finish returns only when the write end is closed, so this also shows that appending does not
  // keep the pipe open.
  EXPECT_EQ(reader.Finish(), "one\r\n");
  EXPECT_EQ(KindAt(fifo), Kind::Fifo);
}
