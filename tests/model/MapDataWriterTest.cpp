/*
 * Checks the text that the map writers produce against literal lines and sample files, and against
 * what the reader makes of it again. Most tests build a small model with values that single
 * precision holds exactly, change a few fields, and compare single lines by index. The writers
 * fill a vector of lines without line ends and return a WriteFault that tests true when a value
 * cannot be written. Tests that go through a file add the line ends themselves, and before a save
 * they copy what the reader left in the File fields into the fields the writers use. Map arrays
 * are indexed from 1, the vector of lines from 0.
 */
#include "model/MapDataWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MeasuredReadRules.h"
#include "model/NumberText.h"
#include "model/NumberFormat.h"

using namespace cambrel;

namespace {

std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/" + name; }

// Binary mode keeps the "\r\n" pairs as they are in the file. A file that cannot be opened gives
// an empty string, so a wrong path shows up as a failed comparison.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last line gets its "\r\n" too, so a sample file must end with a line end to compare equal.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

std::unique_ptr<MapModel> FreshModel() {
  auto m = NewMapModel();
  SetDefaultGasModel(*m);
  ClearMeasuredData(*m);
  ClearGridData(*m);
  return m;
}

// A map of `lines` speed lines of 2 points, in both the measured and the grid arrays.
std::unique_ptr<MapModel> SmallMap(int lines) {
  // The secondary arrays and the reference values stay as FreshModel left them; tests that need
  // them set them afterwards.
  auto m = FreshModel();
  m->MapTitle = "T";
  m->NumSpeedLines = static_cast<std::uint8_t>(lines);
  for (int l = 1; l <= lines; ++l) {
    m->SpeedValues[l] = m->GridSpeedValues[l] = 0.25f * static_cast<float>(l);
    m->PointsPerSpeedLine[l] = m->GridPointsPerLine[l] = 2;
    m->SurgePointIndex[l] = 2;
    for (int p = 1; p <= 2; ++p) {
      m->MeasuredPressureRatio[l][p] = m->GridPressureRatio[l][p] = 1.5f;
      m->MeasuredMassFlow[l][p] = m->GridMassFlow[l][p] = 2.5f;
      m->MeasuredEfficiency[l][p] = m->GridEfficiency[l][p] = 0.8125f;
    }
  }
  return m;
}

// In the result, index 0 is the title, index 1 the count line and index 2 the first speed line's
// header, followed by its points.
std::vector<std::string> WriteMeasured(const MapModel& m, bool relativized = false) {
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteMeasuredMapFile(m, relativized, lines));
  return lines;
}

// With the default type 3, two reference lines stand between title and count line: the count is at
// index 3, the first header at 4 and its first point at 5.
std::vector<std::string> WriteSmooth(const MapModel& m, std::uint8_t type = 3) {
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteMapFile(m, true, type, m.NumSpeedLines, m.GridSpeedValues, m.GridPointsPerLine,
                            m.GridPointsPerLine, m.GridPressureRatio, m.GridMassFlow, m.GridEfficiency,
                            m.GridPressureRatio2, m.GridEfficiency2, m.GridBypassRatio, false, lines));
  return lines;
}

// Only the header of a two-point line holds a 2 with three spaces on both sides. In a point line
// such as "   2.500000000" a decimal point follows the 2, and a header with 0 points does not
// match either.
int CountHeaders(const std::vector<std::string>& lines) {
  int n = 0;
  for (const auto& l : lines) n += l.find("   2   ") != std::string::npos;
  return n;
}

}  // namespace

// Files in the program's own layout come back byte for byte.
TEST(WriteMapFile, ReadAndWrittenBackFilesAreIdentical) {
  for (const char* file : {"mea/compressor.MEA", "mea/fan.MEA", "smo/fan.SMO", "smo/compressor.SMO"}) {
    SCOPED_TRACE(file);
    const bool smooth = std::string(file).find(".SMO") != std::string::npos;
    auto m = FreshModel();
    m->SmoothDataMode = smooth;
    m->AutoStartFile = true;
    ScriptedPrompts prompts;
    MapFileReadResult r = ReadMapDataFile(Data(file), *m, prompts);
    ASSERT_EQ(r.ErrorCode, 0);
    std::vector<std::string> lines;
    if (smooth) {
      // The reader leaves the interpolated marks in FileLineInterpolated, while the writer takes
      // them from SpeedLineInterpolated. Without this copy the word "interpolated" would be lost
      // from the headers.
      m->SpeedLineInterpolated = m->FileLineInterpolated;
      EXPECT_FALSE(WriteMapFile(*m, true, r.MapType, m->NumSpeedLines, m->GridSpeedValues, m->GridPointsPerLine,
                                m->GridPointsPerLine, m->GridPressureRatio, m->GridMassFlow, m->GridEfficiency,
                                m->GridPressureRatio2, m->GridEfficiency2, m->GridBypassRatio, r.Relativized, lines));
      // WriteSurgeLineSection receives no speeds as an argument, only the model, so the grid
      // speeds are put into SpeedValues first. It appends to the lines already there, which makes
      // the whole file.
      m->SpeedValues = m->GridSpeedValues;
      EXPECT_FALSE(WriteSurgeLineSection(*m, lines));
    } else {
      // A measured read delivers its line count and speeds in the File fields; the writer works
      // from NumSpeedLines and SpeedValues.
      m->NumSpeedLines = m->FileLineCount;
      m->SpeedValues = m->FileSpeedValues;
      EXPECT_FALSE(WriteMeasuredMapFile(*m, m->RelativizedMap, lines));
    }
    EXPECT_EQ(Crlf(lines), ReadBytes(Data(file)));
  }
}

TEST(WriteMapFile, TitleIsCutTo66Characters) {
  auto m = SmallMap(1);
  m->MapTypeIndicator = 1;
  // The 80 characters change letter exactly at the limit, so a cut one place too early or too late
  // shows in the comparison.
  m->MapTitle = std::string(66, 'a') + std::string(14, 'b');
  EXPECT_EQ(WriteMeasured(*m)[0], "1 " + std::string(66, 'a'));
}

TEST(WriteMapFile, CountLineNamesTheBlocksThatFollow) {
  auto m = SmallMap(12);
  // Interpolated lines are left out of a measured file, so 12 lines become 10 blocks of one header
  // and two points. A smooth file keeps all 12 and marks the two.
  m->SpeedLineInterpolated[3] = m->SpeedLineInterpolated[7] = true;
  auto measured = WriteMeasured(*m);
  EXPECT_EQ(measured[1], "10 Non-Relativized Map");
  EXPECT_EQ(CountHeaders(measured), 10);
  EXPECT_EQ(measured.size(), 2u + 10 * 3);

  auto smooth = WriteSmooth(*m);
  EXPECT_EQ(smooth[3], "12 Non-Relativized Map");
  EXPECT_EQ(CountHeaders(smooth), 12);
  EXPECT_EQ(smooth[4 + 2 * 3], "  0.750000000   2   2   interpolated");

  // A measured line without points keeps its header, as the reader takes it
  // back; a grid line without points is neither written nor counted.
  m->PointsPerSpeedLine[5] = m->GridPointsPerLine[5] = 0;
  measured = WriteMeasured(*m);
  EXPECT_EQ(measured[1], "10 Non-Relativized Map");
  EXPECT_EQ(measured.size(), 2u + 9 * 3 + 1);
  EXPECT_EQ(measured[2 + 3 * 3], "  1.250000000   0   2");
  EXPECT_EQ(measured[2 + 3 * 3 + 1], "  1.500000000   2   2");
  EXPECT_EQ(WriteSmooth(*m)[3], "11 Non-Relativized Map");
  EXPECT_EQ(CountHeaders(WriteSmooth(*m)), 11);
}

TEST(WriteMapFile, RelativizedLabelFollowsTheArgument) {
  auto m = SmallMap(1);
  // The model's own flag is set against the argument both times, so a writer that looked at
  // RelativizedOutput would fail here.
  m->RelativizedOutput = true;
  EXPECT_EQ(WriteMeasured(*m, false)[1], "1 Non-Relativized Map");
  m->RelativizedOutput = false;
  EXPECT_EQ(WriteMeasured(*m, true)[1], "1 Relativized Map");
}

TEST(WriteMapFile, PointLineLayouts) {
  auto m = SmallMap(1);
  // The first column is 13 characters wide and the following ones 14; the asterisk of a missing
  // efficiency is right-aligned in its column.
  m->MeasuredEfficiency[1][2] = MissingEfficiency;
  auto lines = WriteMeasured(*m);
  EXPECT_EQ(lines[2], "  0.250000000   2   2");
  EXPECT_EQ(lines[3], "  1.500000000   2.500000000   0.812500000");
  EXPECT_EQ(lines[4], "  1.500000000   2.500000000             *");

  // Type 33 adds the second efficiency as a fourth column. Only point 1 is given a value, and
  // index 5 is that point.
  m->GridEfficiency2[1][1] = 0.875f;
  EXPECT_EQ(WriteSmooth(*m, 33)[5], "  1.500000000   2.500000000   0.812500000   0.875000000");

  m->SecondaryDataPresent = true;
  m->MeasuredPressureRatio2[1][1] = 1.25f;
  m->MeasuredEfficiency2[1][1] = 0.875f;
  m->MeasuredBypassRatio[1][1] = 5.5f;
  EXPECT_EQ(WriteMeasured(*m)[3], "  1.500000000   2.500000000   0.812500000   1.250000000   0.875000000   5.500000000");
}

TEST(WriteMapFile, ReferenceLinesUseTheSystemSeparatorAndFieldsAPoint) {
  auto m = SmallMap(1);
  // The comma must appear in the reference lines only. The header checked at index 4 still has a
  // decimal point, although the same model wrote it.
  m->DecimalSeparator = ',';
  m->RefSpeed = 1;
  m->RefBeta = 0.5;
  m->RefMach = 0.65;
  m->RefFlowCoeff = 0.25;
  m->RefWorkCoeff = 0.125;
  auto lines = WriteSmooth(*m);
  EXPECT_EQ(lines[0], "3 T");
  EXPECT_EQ(lines[1], "RefSpeed=1,0000000 RefBeta=0,5000000");
  EXPECT_EQ(lines[2], "RefMach=0,6500000 RefPsi=0,2500000 RefPhi=0,1250000");
  EXPECT_EQ(lines[4], "  0.250000000   2   2");
}

TEST(WriteMapFile, PropellerMapIsWrittenInWorkFormFromACopy) {
  auto m = SmallMap(1);
  m->PropellerMap = true;
  m->MapTypeIndicator = 21;
  // The conversion must not touch the model, or a second save would convert values that are
  // already in work form.
  const TMapMatrix before = m->MeasuredPressureRatio;
  auto lines = WriteMeasured(*m);
  EXPECT_EQ(m->MeasuredPressureRatio, before);
  // 200 (1.5^(0.4/1.4) - 1) = 24.5648516..., as the least float the reader
  // turns back into 1.5 exactly.
  EXPECT_EQ(lines[3].substr(0, 13), "  24.56485000");
  double work = 0;
  ASSERT_TRUE(ParseNumber(lines[3].substr(0, 13), work));
  EXPECT_EQ(static_cast<float>(PropellerPressureRatioOfColumn(*m, work)), 1.5f);
  // The next float below 24.56485 no longer gives 1.5, which shows that the written value is the
  // smallest one that does.
  EXPECT_NE(static_cast<float>(PropellerPressureRatioOfColumn(*m, std::nextafter(24.56485f, 0.0f))), 1.5f);
}

TEST(WriteSurgeLineSection, OneLinePerSpeedLine) {
  auto m = SmallMap(2);
  m->SurgePressureRatio[1] = 1.75f;
  m->SurgeFlow[1] = 2.25f;
  m->SurgeEfficiency[1] = 0.8125f;
  std::vector<std::string> lines;
  EXPECT_FALSE(WriteSurgeLineSection(*m, lines));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Surge Line");
  EXPECT_EQ(lines[1], "  0.250000000   1.750000000   2.250000000   0.812500000");

  m->SecondaryDataPresent = true;
  m->SurgePressureRatio2[2] = 1.25f;
  m->SurgeEfficiency2[2] = 0.875f;
  // The section is appended, so without clearing, index 2 would still be the line from the first
  // call.
  lines.clear();
  EXPECT_FALSE(WriteSurgeLineSection(*m, lines));
  EXPECT_EQ(lines[2], "  0.500000000   0.000000000   0.000000000   0.000000000   1.250000000   0.875000000");
}

// The first value that cannot be read back is reported with its line and point.
TEST(WriteMapFile, ValuesThatCannotBeReadBackAreReported) {
  // An empty table name with line and point 0 stands for no fault. A fault in a speed concerns the
  // whole line and so has point 0. The lambdas capture nothing, which lets them convert to the
  // plain function pointer.
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
    bool smooth;
    std::string table;
    int line, point;
  };
  const Case cases[] = {
      {"infinite flow", [](MapModel& m) { m.MeasuredMassFlow[2][1] = INFINITY; }, false, "Mass Flow", 2, 1},
      {"not a number", [](MapModel& m) { m.GridPressureRatio[1][2] = NAN; }, true, "Pressure Ratio", 1, 2},
      {"infinite speed", [](MapModel& m) { m.GridSpeedValues[2] = -INFINITY; }, true, "Speed", 2, 0},
      {"missing efficiency is written as *", [](MapModel& m) { m.MeasuredEfficiency[1][1] = MissingEfficiency; },
       false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = SmallMap(2);
    c.spoil(*m);
    std::vector<std::string> lines;
    const WriteFault f =
        c.smooth ? WriteMapFile(*m, true, 3, m->NumSpeedLines, m->GridSpeedValues, m->GridPointsPerLine,
                                m->GridPointsPerLine, m->GridPressureRatio, m->GridMassFlow, m->GridEfficiency,
                                m->GridPressureRatio2, m->GridEfficiency2, m->GridBypassRatio, false, lines)
                 : WriteMeasuredMapFile(*m, false, lines);
    EXPECT_EQ(f.Table, c.table);
    EXPECT_EQ(f.Line, c.line);
    EXPECT_EQ(f.Point, c.point);
  }
  // The surge line has no word for a missing efficiency.
  auto m = SmallMap(2);
  m->SurgeEfficiency[2] = MissingEfficiency;
  std::vector<std::string> lines;
  const WriteFault f = WriteSurgeLineSection(*m, lines);
  // "beta line" is the word for the point in the message. A surge fault has no point, so the word
  // does not appear.
  EXPECT_EQ(WriteFaultMessage(f, "beta line"),
            "Error:\rThe Surge Efficiency value of speed line 2 cannot be written: it is missing.\r"
            "Nothing has been saved.");
}

// Type 21 holds pressure ratios in their work form: read, written and read
// again, the map keeps its values.
TEST(WriteMapFile, Type21SmoothLinesRoundTrip) {
  // The lambda returns a model, so it checks with EXPECT: a gtest ASSERT returns without a value
  // and would not compile here. The read result goes out through r, which the second call
  // overwrites.
  auto readGrid = [](const std::string& path, MapFileReadResult& r) {
    auto m = FreshModel();
    m->SmoothDataMode = true;
    ScriptedPrompts prompts;
    r = ReadMapDataFile(path, *m, prompts);
    EXPECT_EQ(r.ErrorCode, 0);
    return m;
  };
  MapFileReadResult r;
  auto first = readGrid(Data("smo/propeller-type-21.SMO"), r);
  ASSERT_EQ(r.MapType, 21);
  EXPECT_GT(first->GridPressureRatio[1][1], 1.0f);
  std::vector<std::string> lines;
  ASSERT_FALSE(WriteMapFile(*first, true, 21, first->NumSpeedLines, first->GridSpeedValues, first->GridPointsPerLine,
                            first->GridPointsPerLine, first->GridPressureRatio, first->GridMassFlow,
                            first->GridEfficiency, first->GridPressureRatio2, first->GridEfficiency2,
                            first->GridBypassRatio, false, lines));
  // Written back in the work form (10 in the file), not as the pressure ratio.
  EXPECT_NEAR(std::stod(lines[5].substr(0, 13)), 10.0, 1e-5);
  const std::string path = ::testing::TempDir() + "/type-21.SMO";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(path, std::ios::binary) << Crlf(lines);
  auto second = readGrid(path, r);
  for (int l = 1; l <= 2; ++l)
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(second->GridPressureRatio[l][p], first->GridPressureRatio[l][p]);
}

// Values come back as they were written: a file of at most 7 significant
// digits is saved again byte for byte; finer values settle after one save.
TEST(WriteMapFile, ValuesComeBackAsWritten) {
  auto resave = [](const std::string& path) {
    auto m = FreshModel();
    ScriptedPrompts prompts;
    EXPECT_EQ(ReadMapDataFile(path, *m, prompts).ErrorCode, 0);
    m->NumSpeedLines = m->FileLineCount;
    m->SpeedValues = m->FileSpeedValues;
    std::vector<std::string> lines;
    EXPECT_FALSE(WriteMeasuredMapFile(*m, m->RelativizedMap, lines));
    return Crlf(lines);
  };
  const std::string seven = Data("mea/seven-digits.MEA");
  EXPECT_EQ(resave(seven), ReadBytes(seven));

  const std::string finer = Data("mea/finer-than-single.MEA");
  const std::string once = resave(finer);
  // Guards the sample: if its values already fitted in single precision, the check that the second
  // save equals the first would prove nothing.
  EXPECT_NE(once, ReadBytes(finer));
  const std::string path = ::testing::TempDir() + "/finer-once.MEA";
  std::ofstream(path, std::ios::binary) << once;
  EXPECT_EQ(resave(path), once);
}
