#include "model/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
                        Case{"a\r\r\nb", V{"a", "", "b"}}}) {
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
