/*
 * Runs ReadCycleData on sample files and WriteCycleData on models, and compares messages, codes,
 * model fields and text. A failed read must report one message, return its code and leave the
 * cycle data already in the model as they were. A successful read fills title, count, names and
 * values. The two directions meet in the round trip, where a file read into the model must be
 * written back byte for byte.
 */
#include "model/CycleDataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace cambrel;

namespace {

std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/cyc/" + name; }

// Binary mode keeps the \r\n line ends on platforms that translate them in text mode; the round
// trip compares them too. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ReadCycleData, ErrorsGiveTheirMessageAndCodeAndChangeNothing) {
  struct Case {
    const char* file;
    std::string message;  // "{path}" stands for the file's path
    int code;
  };
  // Codes for a bad value depend on the point: point 1 gives 3 and point 4 gives 6, the point
  // number plus 2. A failure to read the file gives 99, whatever line it happens on.
  const std::vector<Case> cases = {
      {"missing-file.CYC", "Error while reading {path}", 99},
      {"../mea/folder-as-file.MEA", "Error while reading {path}", 99},
      {"empty-type-line-only.CYC", "File is empty", 1},
      {"type-not-integer.CYC", "X is not a valid Map Type Indicator for cycle data\rCheck the first line of your file.", 1},
      {"type-21.CYC", "The Map Type indicator is 21\rFor cycle data it must be 20", 1},
      {"count-bad.CYC", "Number of cycle points format error", 2},
      {"count-line-last.CYC", "Error while reading {path}", 99},
      {"pressure-ratio-bad.CYC", "Pressure Ratio format error for Point number 1", 3},
      {"mass-flow-bad-point-4.CYC", "Mass flow format error for Point number 4", 6},
      {"efficiency-missing.CYC", "Efficiency format error for Point number 1", 3},
      {"speed-bad.CYC", "Speed value format error for Point number 1", 3},
      {"speed-beyond-single.CYC", "Speed value format error for Point number 1", 3},
      {"points-61.CYC", "Error while reading {path}", 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Data(c.file);
    auto m = NewMapModel();
    // Old values are put in first, so that a reader which stores data before the whole file has
    // proved good shows up in the checks below.
    m->CycleTitle = "Old";
    m->CyclePointCount = 1;
    m->CycleMassFlow[1] = 7;
    ScriptedPrompts prompts;
    EXPECT_EQ(ReadCycleData(path, *m, prompts), c.code);
    std::string message = c.message;
    // The 6 is the length of "{path}"; messages without the placeholder are compared as they
    // stand.
    if (auto at = message.find("{path}"); at != std::string::npos) message.replace(at, 6, path);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{message});
    EXPECT_EQ(m->LastErrorCode, c.code);
    EXPECT_EQ(m->LastFileName, path);
    EXPECT_EQ(m->CycleTitle, "Old");
    EXPECT_EQ(m->CyclePointCount, 1);
    EXPECT_EQ(m->CycleMassFlow[1], 7.0f);
  }
}

TEST(ReadCycleData, PointsTitlesAndNames) {
  struct Case {
    const char* file;
    const char* title;
    int count;
    const char* name2;
  };
  // The count kept is the smaller of the announced number and the lines present: 5 announced with
  // three lines gives 3, and 2 announced with three lines gives 2. Spaces before a title and after
  // a name survive.
  for (auto [file, title, count, name2] : {Case{"points.CYC", "Take-off and cruise", 3, "Cruise"},
                                           Case{"count-5-three-lines.CYC", "", 3, "Two  words  "},
                                           Case{"count-2-three-lines.CYC", " Title", 2, "A"}}) {
    SCOPED_TRACE(file);
    auto m = NewMapModel();
    // No sample here fills point 4, so its name shows that slots past the points read are not
    // cleared.
    m->CyclePointNames[4] = "kept";
    ScriptedPrompts prompts;
    ASSERT_EQ(ReadCycleData(Data(file), *m, prompts), 0);
    EXPECT_TRUE(prompts.Texts().empty());
    EXPECT_EQ(m->CycleTitle, title);
    EXPECT_EQ(m->CyclePointCount, count);
    EXPECT_EQ(m->CyclePointNames[2], name2);
    EXPECT_EQ(m->CyclePointNames[4], "kept");
    EXPECT_FALSE(m->CycleDataPresent);  // the caller sets it
  }
  // A comma reads like a point; a line without a name gets its point number.
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadCycleData(Data("count-5-three-lines.CYC"), *m, prompts), 0);
  EXPECT_EQ(m->CyclePressureRatio[2], 1.25f);
  EXPECT_EQ(m->CycleMassFlow[2], 8.5f);
  EXPECT_EQ(m->CycleEfficiency[2], 0.84375f);
  EXPECT_EQ(m->CycleSpeed[3], 1.0f);
  EXPECT_EQ(m->CyclePointNames[1], "1");
  EXPECT_EQ(m->ErrorFileLines.size(), 7u);
}

TEST(WriteCycleData, ReadAndWrittenBackFileIsIdentical) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  ASSERT_EQ(ReadCycleData(Data("points.CYC"), *m, prompts), 0);
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteCycleData(*m, lines));
  std::string text;
  // WriteCycleData returns lines without line ends; \r\n is added here to match the bytes of the
  // sample.
  for (const auto& l : lines) text += l + "\r\n";
  EXPECT_EQ(text, ReadBytes(Data("points.CYC")));
}

TEST(WriteCycleData, GeneralNumbersInTheSystemSeparator) {
  auto m = NewMapModel();
  m->DecimalSeparator = ',';
  m->CycleTitle = "T";
  m->CyclePointCount = 1;
  m->CyclePressureRatio[1] = 12.34567f;
  m->CycleMassFlow[1] = 123456;
  m->CycleEfficiency[1] = 0.85f;
  m->CycleSpeed[1] = 1;
  m->CyclePointNames[1] = "Idle";
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteCycleData(*m, lines));
  // Values carry five significant digits: 12.34567 becomes 12,346, and 123456 needs six digits
  // before the separator, so it turns into 1,2346E5. The first column is 12 characters wide, the
  // next three 13, all right-aligned, and two spaces precede the name.
  EXPECT_EQ(lines, (std::vector<std::string>{"20 T", "1", "      12,346     1,2346E5         0,85            1  Idle"}));
}
