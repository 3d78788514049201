#include "model/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <cerrno>
#include <unistd.h>

using namespace cambrel;

namespace {

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() / ("cambrel-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(TextFile, SplitsOnEveryLineEnding) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V lines;
  };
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
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  fs::create_symlink(file.filename(), link);
  ASSERT_TRUE(WriteTextLines(link.string(), {"new"}));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(file), "new\r\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, mode);
  EXPECT_EQ(EntryCount(dir.path), 2u);
}
