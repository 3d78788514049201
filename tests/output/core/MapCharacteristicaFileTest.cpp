/*
 * Checks the semicolon-separated text file that collects the characteristic values of maps, one
 * line per store. The first test pins the text that MapCharacteristicaLine returns, so the later
 * ones can use that function for their expected lines. Those store a map through
 * StoreMapCharacteristics into a temporary folder and compare the raw bytes or lines found there,
 * for a missing, an empty, an existing and an unreadable file.
 */
#include "output/core/MapCharacteristicaFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/TextFile.h"

namespace cambrel {
namespace {

// The process id in the name keeps test processes running at the same time apart. Tests within one
// process share the path, so the constructor clears it as well as the destructor.
struct Folder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("cambrel-characteristica-" + std::to_string(::getpid()));
  Folder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
  std::filesystem::path File() const { return dir / MapCharacteristicaFileName; }
  std::string Bytes() const {
    // Binary mode keeps each "\r\n" as it stands in the file, so the tests can compare line ends.
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

std::unique_ptr<MapModel> Characterized(const char* file, const char* title, char separator) {
  auto m = NewMapModel();
  m->MeasuredFileName = file;
  m->MapTitle = title;
  m->DecimalSeparator = separator;
  m->ReferencePressureRatio = 2.718281828;
  m->RelPressureRiseAt50W = 0.123456789;
  // The third field is the pressure rise times this factor: 0.123456789 * 1.5 = 0.185185...,
  // printed with five digits as 0.18519.
  m->RefCircleFactor = 1.5;
  m->RelFlowPerSpeedAt50W = 0.98765;
  m->FlowRangeAt80N = 0.000001234567;
  m->RelIsentropicWorkAt80N = 1234567;
  return m;
}

TEST(MapCharacteristicaFile, LineHoldsTheFieldsInTheSystemsFormat) {
  struct Case {
    const char* file;
    const char* title;
    char separator;
    const char* line;
  };
  for (auto [file, title, separator, line] : {
           // Only the folder and the last extension go from the file name, and semicolons in the
           // title become commas, as they would otherwise split the field.
           Case{"/maps/fan.test.MEA", "A;B", '.', "fan.test;2.7183;0.18519;0.98765;1.2346E-06;1.2346E06;A,B"},
           Case{"axi5.MEA", "Axial;5;stage", ',', "axi5;2,7183;0,18519;0,98765;1,2346E-06;1,2346E06;Axial,5,stage"},
       }) {
    auto m = Characterized(file, title, separator);
    EXPECT_EQ(MapCharacteristicaLine(*m, *m), line) << file;
  }
}

TEST(MapCharacteristicaFile, AMissingFileStartsWithTheHeaderAndEachStoreAddsALine) {
  Folder f;
  auto m = Characterized("fan.MEA", "Fan", '.');
  ScriptedPrompts prompts;
  ASSERT_TRUE(StoreMapCharacteristics(*m, *m, f.dir.string(), prompts));
  const std::string line = MapCharacteristicaLine(*m, *m);
  // The superscript two is the single byte B2, not UTF-8.
  const std::string header = "Filename;Press Ratio;rel P/P @50%W;rel W/N @50%W;W Range @80%N;rel His/N\xB2@80%;Map Title;";
  EXPECT_EQ(f.Bytes(), header + "\r\n" + line + "\r\n");
  ASSERT_TRUE(StoreMapCharacteristics(*m, *m, f.dir.string(), prompts));
  EXPECT_EQ(f.Bytes(), header + "\r\n" + line + "\r\n" + line + "\r\n");
  EXPECT_TRUE(prompts.Texts().empty());
}

TEST(MapCharacteristicaFile, AnEmptyFileGetsTheHeaderAndOtherLinesStay) {
  Folder f;
  auto m = Characterized("fan.MEA", "Fan", '.');
  ScriptedPrompts prompts;
  std::ofstream(f.File(), std::ios::binary) << "";
  ASSERT_TRUE(StoreMapCharacteristics(*m, *m, f.dir.string(), prompts));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(f.File().string(), lines));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], MapCharacteristicaHeader);

  // A file of another program's line endings keeps its lines.
  std::ofstream(f.File(), std::ios::binary) << "Header\nold line\n";
  // The whole file is written anew, so the old "\n" ends become "\r\n" too.
  ASSERT_TRUE(StoreMapCharacteristics(*m, *m, f.dir.string(), prompts));
  EXPECT_EQ(f.Bytes(), "Header\r\nold line\r\n" + MapCharacteristicaLine(*m, *m) + "\r\n");
}

TEST(MapCharacteristicaFile, AnUnreadableFileIsReportedAndLeftAlone) {
  Folder f;
  auto m = Characterized("fan.MEA", "Fan", '.');
  ScriptedPrompts prompts;
  // A folder of that name cannot be read as a file.
  std::filesystem::create_directories(f.File() / "inside");
  EXPECT_FALSE(StoreMapCharacteristics(*m, *m, f.dir.string(), prompts));
  ASSERT_EQ(prompts.Texts().size(), 1u);
  // rfind from position 0 tests for a prefix.
  EXPECT_EQ(prompts.Texts()[0].rfind("Cannot read file " + f.File().string() + "\r", 0), 0u) << prompts.Texts()[0];
  EXPECT_NE(prompts.Texts()[0].find("\rThe characteristic values are not stored."), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(f.File() / "inside"));
}

}  // namespace
}  // namespace cambrel
