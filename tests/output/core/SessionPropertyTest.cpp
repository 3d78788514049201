// Pairs of operations run one after the other on one map in memory, as a
// session runs them with no save and read between, on every kind of map the
// program opens: after each step, done or refused, every derived value (work
// and torque of every point, the surge points, an interpolated line's point)
// is what a fresh derivation from the map's own values gives, and the pair of
// files the program saves for the map opens again to the same map: saved
// again, it gives the same files, and its synthesis tables (whose torques go
// by the lines' speeds) are the same.
//
// The maps: the example map, the demo compressor, a fan with secondary data,
// the example propeller, a map of three lines, a map relative to its design
// point, the cycle program's map file read as measured data (its surge table
// the map's surge line), and random measured files gridded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MapOperations.h"
#include "SynOutWindow.h"
#include "model/DerivedValues.h"
#include "model/MapFilesLoad.h"
#include "model/MeasuredDataPreparation.h"
#include "model/SameBits.h"
#include "model/SmoothGrid.h"
#include "model/SmoothLinesSave.h"
#include "model/SurgeLineOnGrid.h"
#include "model/TableMapReader.h"
#include "model/TextFile.h"
#include "output/core/TableOutput.h"
#include "tests/model/RandomMapFiles.h"

namespace cambrel {
namespace {

using namespace operations;

// ---- Derived values -------------------------------------------------------

// The map's derived values as a fresh derivation gives them from its own
// values, whatever the order its lines stand in.
std::unique_ptr<MapModel> DerivedAfresh(const MapModel& m) {
  auto fresh = std::make_unique<MapModel>(m);
  const int ns = fresh->NumSpeedLines;
  for (int i = 1; i <= ns; ++i) InterpolatedLinePoint(*fresh, i);
  RecomputeSpecificWork(*fresh);
  if (fresh->SmoothDataPresent && fresh->NumBetaLines >= 2)
    SurgeLineFromGrid(*fresh, 1, static_cast<std::uint8_t>(ns));
  return fresh;
}

// The first derived value of m that a fresh derivation gives otherwise: "" when
// there is none.
std::string StaleDerivedValue(const MapModel& m) {
  const auto fresh = DerivedAfresh(m);
  std::string stale;
  const auto check = [&](const char* what, int i, int j, float now, float afresh) {
    if (stale.empty() && !SameBits(now, afresh))
      stale = std::string(what) + " of line " + std::to_string(i) + " (speed " + std::to_string(m.SpeedValues[i]) +
              "), point " + std::to_string(j) + ": " + std::to_string(now) + " instead of " + std::to_string(afresh);
  };
  struct Matrix {
    const char* name;
    const TMapMatrix MapModel::*values;
    bool secondary;
  };
  constexpr Matrix measured[] = {{"measured work", &MapModel::MeasuredSpecificWork, false},
                                 {"measured torque", &MapModel::MeasuredTorque, false},
                                 {"measured flow", &MapModel::MeasuredMassFlow, false},
                                 {"measured pressure ratio", &MapModel::MeasuredPressureRatio, false},
                                 {"measured efficiency", &MapModel::MeasuredEfficiency, false},
                                 {"second measured work", &MapModel::MeasuredSpecificWork2, true},
                                 {"second measured torque", &MapModel::MeasuredTorque2, true}};
  constexpr Matrix grid[] = {{"work", &MapModel::GridSpecificWork, false},
                             {"torque", &MapModel::GridTorque, false},
                             {"second work", &MapModel::GridSpecificWork2, true},
                             {"second torque", &MapModel::GridTorque2, true}};
  struct Surge {
    const char* name;
    const Parameter_Values MapModel::*values;
    bool secondary;
  };
  constexpr Surge surge[] = {{"surge flow", &MapModel::SurgeFlow, false},
                             {"surge pressure ratio", &MapModel::SurgePressureRatio, false},
                             {"surge efficiency", &MapModel::SurgeEfficiency, false},
                             {"surge work", &MapModel::SurgeWork, false},
                             {"second surge pressure ratio", &MapModel::SurgePressureRatio2, true},
                             {"second surge efficiency", &MapModel::SurgeEfficiency2, true},
                             {"second surge work", &MapModel::SurgeWork2, true}};
  for (int i = 1; i <= m.NumSpeedLines; ++i) {
    for (const Matrix& x : measured)
      if (!x.secondary || m.SecondaryDataPresent)
        for (int j = 1; j <= m.PointsPerSpeedLine[i]; ++j) check(x.name, i, j, (m.*x.values)[i][j], (*fresh.*x.values)[i][j]);
    if (!m.SmoothDataPresent || m.GridPointsPerLine[i] == 0) continue;
    for (const Matrix& x : grid)
      if (!x.secondary || m.SecondaryDataPresent)
        for (int j = 1; j <= m.NumBetaLines; ++j) check(x.name, i, j, (m.*x.values)[i][j], (*fresh.*x.values)[i][j]);
    for (const Surge& x : surge)
      if (!x.secondary || m.SecondaryDataPresent) check(x.name, i, 0, (m.*x.values)[i], (*fresh.*x.values)[i]);
  }
  return stale;
}

// ---- The files saved for the map ------------------------------------------

struct SavedFiles {
  std::vector<std::string> measured, smooth, synthesis;
  bool operator==(const SavedFiles&) const = default;
};

// What the program writes of the map: the pair File > Save writes, and the
// synthesis tables of the output window.
SavedFiles Saved(const MapModel& m) {
  SavedFiles f;
  auto copy = std::make_unique<MapModel>(m);
  EXPECT_FALSE(WriteMeasuredDataFile(*copy, f.measured));
  EXPECT_FALSE(WriteSmoothLinesFile(*copy, f.smooth));
  TableOutputOptions o;
  o.Title = copy->MapTitle;
  for (int i = 1; i <= copy->NumSpeedLines; ++i) o.OutputLine[static_cast<std::size_t>(i)] = true;
  const TableOutputResult tables = BuildTableOutput(*copy, o);
  if (tables.Ok) f.synthesis = tables.File.Lines;
  return f;
}

// The first line where two lists differ, under the heading above it, for the
// message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::string heading;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
    if (x.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) heading = x;
    if (x != y) return "line " + std::to_string(k + 1) + " (under \"" + heading + "\"): \"" + x + "\" then \"" + y + "\"";
  }
  return "";
}

// The pair saved for the map opens again to it: read back as the program
// reads a pair, it saves the same files again.
void ExpectTheSavedPairOpensToTheSameMap(const MapModel& m, const test::TempDir& dir) {
  const SavedFiles first = Saved(m);
  ASSERT_TRUE(WriteTextLines(dir.File("saved.MEA"), first.measured));
  ASSERT_TRUE(WriteTextLines(dir.File("saved.SMO"), first.smooth));
  auto again = NewMapModel();
  // A relativized map is read with the design point it was written with,
  // as the user would type it in.
  static_cast<TDesignPoint&>(*again) = m;
  ScriptedPrompts prompts;
  const MapFilesLoad load = LoadMapFiles(*again, dir.File("saved.MEA"), prompts);
  ASSERT_EQ(load.ErrorCode, 0) << (prompts.Texts().empty() ? load.FailedFile : prompts.Texts()[0]);
  const SavedFiles second = Saved(*again);
  EXPECT_EQ(first.measured, second.measured) << "measured data, " << FirstDifference(first.measured, second.measured);
  EXPECT_EQ(first.smooth, second.smooth) << "smooth lines, " << FirstDifference(first.smooth, second.smooth);
  EXPECT_EQ(first.synthesis, second.synthesis)
      << "synthesis tables, " << FirstDifference(first.synthesis, second.synthesis);
}

// ---- The maps -------------------------------------------------------------

std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/" + name; }

std::unique_ptr<MapModel> Pair(const std::string& file) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  if (LoadMapFiles(*m, file, prompts).ErrorCode != 0) return nullptr;
  TakeFlowEffSnapshot(*m);
  return m;
}

// The cycle program's map file read as measured data, its tables the grid
// and its surge table the surge line, as File > Read > Cyclan Map reads it.
std::unique_ptr<MapModel> CycleProgramMap(const std::string& file) {
  auto m = NewMapModel();
  SetMainWindowStartValues(*m);
  std::vector<std::string> lines;
  ScriptedPrompts prompts;
  if (!ReadTextLines(file, lines) || ReadTableFormatMap(lines, *m, prompts) != 0) return nullptr;
  m->FileLineCount = m->NumSpeedLines;
  m->MeasuredDataPresent = true;
  m->RelativizedMap = false;
  ScaleUpSmallMassFlows(*m);
  if (PrepareMeasuredData(*m) != PrepareStatus::Done) return nullptr;
  GridFromTableMap(*m);
  if (InstallSmoothGrid(*m, m->SurgeTableGiven ? GridSurgeLine::SurgeTable : GridSurgeLine::Crossing, prompts,
                        nullptr) != 0)
    return nullptr;
  m->SmoothDataPresent = m->GridChanged = m->SurgeLineChecked = true;
  TakeFlowEffSnapshot(*m);
  return m;
}

struct Map {
  std::string name;
  std::unique_ptr<MapModel> model;
};

std::vector<Map> Maps(const test::TempDir& dir) {
  std::vector<Map> maps;
  maps.push_back({"the example map", Pair(Data("../../examples/axi5.MEA"))});
  maps.push_back({"the demo compressor", Pair(Data("output/demo.MEA"))});
  maps.push_back({"a fan with secondary data", Pair(Data("output/demofan.MEA"))});
  maps.push_back({"the example propeller", Pair(Data("../../examples/propeller.MEA"))});
  maps.push_back({"three lines", Pair(Data("app/pair/three-lines.MEA"))});
  maps.push_back({"a map relative to its design point", Pair(Data("app/relativized.MEA"))});
  maps.push_back({"the cycle program's map file", CycleProgramMap(Data("output/demo.MAP"))});
  // A random grid as the program opens it once saved: the grid is built on
  // measured data changed in memory (a flow typed ten times too large),
  // which the reading's rules then hold.
  const std::uint64_t first = randomfiles::EnvNumber("CAMBREL_SESSION_SEED", 1);
  for (std::uint64_t seed = first; seed < first + 4; ++seed) {
    Random r(seed);
    const auto grid = RandomGrid(r, dir, seed);
    if (!grid) continue;
    const SavedFiles saved = Saved(*grid);
    const std::string name = dir.File("random" + std::to_string(seed));
    if (!WriteTextLines(name + ".MEA", saved.measured) || !WriteTextLines(name + ".SMO", saved.smooth)) continue;
    if (auto m = Pair(name + ".MEA")) maps.push_back({"random map " + std::to_string(seed), std::move(m)});
  }
  return maps;
}

TEST(SessionProperty, DerivedValuesFollowEveryStepAndTheSavedPairOpensToTheSameMap) {
  const std::uint64_t pairs = randomfiles::EnvNumber("CAMBREL_SESSION_PAIRS", 6);
  test::TempDir dir;
  Random r(randomfiles::EnvNumber("CAMBREL_SESSION_SEED", 1));
  for (const Map& map : Maps(dir)) {
    ASSERT_TRUE(map.model) << map.name;
    SCOPED_TRACE(map.name);
    {
      SCOPED_TRACE("as opened");
      EXPECT_EQ(StaleDerivedValue(*map.model), "");
      ExpectTheSavedPairOpensToTheSameMap(*map.model, dir);
    }
    for (std::uint64_t k = 0; k < pairs; ++k) {
      auto m = std::make_unique<MapModel>(*map.model);
      std::string steps;
      for (int step = 0; step < 2; ++step) {
        std::vector<const Operation*> applying;
        for (const Operation& op : Operations())
          if (op.applies(*m)) applying.push_back(&op);
        const Operation& op = *applying[static_cast<std::size_t>(r.Int(0, int(applying.size()) - 1))];
        const Outcome outcome = op.run(*m, r);
        steps += std::string(steps.empty() ? "" : ", then ") + op.name + (outcome.done ? "" : " (refused)");
        SCOPED_TRACE(steps);
        EXPECT_EQ(StaleDerivedValue(*m), "");
        ExpectTheSavedPairOpensToTheSameMap(*m, dir);
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace cambrel
