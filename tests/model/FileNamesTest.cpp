/*
 * Checks how path names are split and when two names count as the same file. The splitting cases
 * are plain strings that touch no disk, while SameFile is tried on a file written into a temporary
 * folder, which is removed at the end.
 */
#include "model/FileNames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/TextFile.h"

using namespace cambrel;

TEST(FileNames, PartsOfAName) {
  struct Case {
    const char* path;
    const char* name;
    const char* dir;
    const char* ext;
  };
  // A dot in a folder name starts no extension, and of several dots in the file name the last one
  // counts.
  for (const Case c : {Case{"C:\\maps\\fan.smo", "fan.smo", "C:\\maps\\", ".smo"},
                       Case{"/maps.v2/fan", "fan", "/maps.v2/", ""}, Case{"fan.1.MEA", "fan.1.MEA", "", ".MEA"}}) {
    EXPECT_EQ(ExtractFileName(c.path), c.name);
    EXPECT_EQ(ExtractFilePath(c.path), c.dir);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext);
  }
  EXPECT_EQ(ChangeFileExt("/maps.v2/fan", ".SMO"), "/maps.v2/fan.SMO");
}

TEST(FileNames, SameFileComparesWhatTheNamesLeadTo) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "same-file";
  std::filesystem::create_directories(dir / "sub");
  const std::string input = (dir / "fan.MEA").string();
  ASSERT_TRUE(WriteTextLines(input, {"x"}));
  // The folder "sub" has to exist, since some systems resolve ".." by really entering it.
  EXPECT_TRUE(SameFile(input, (dir / "sub" / ".." / "fan.MEA").string()));
  EXPECT_TRUE(SameFile(input, (dir / "." / "fan.MEA").string()));
  EXPECT_FALSE(SameFile(input, (dir / "mean.MEA").string()));
  // Case counts exactly where the file system tells names apart by it.
  const bool caseSensitive = !std::filesystem::exists(dir / "FAN.MEA");
  EXPECT_EQ(SameFile(input, (dir / "FAN.MEA").string()), !caseSensitive);
  std::filesystem::remove_all(dir);
}
