/*
 * Tests the decision whether a change of a map can alter the files it is saved as, which spares a
 * read-back when the answer is no. Maps of several kinds are saved as text by Save, changed in one
 * value and saved again. Where SavedFilesMayDiffer says no, the texts must be equal and the
 * read-back must report the same as before. A second test fixes the answer for named values, in
 * both directions.
 */
#include "model/SavedFilesMayDiffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MapTestMaps.h"
#include "RandomMapFiles.h"
#include "model/MapDataWriter.h"
#include "model/MapFilesLoad.h"
#include "model/Prompts.h"
#include "model/SmoothLinesSave.h"
#include "model/ZeroSpeedLine.h"

namespace cambrel {
namespace {

using randomfiles::Random;

// The files a map is saved as to know whether it opens again, written as
// GridReadAgainProblem writes them, with the first value that would stop each.
struct SavedFiles {
  std::vector<std::string> measured, smooth;
  std::vector<int> faults;
  // Compares the texts of both files and the fault positions, so a change that merely moves the
  // place where a file would be stopped counts as a difference.
  bool operator==(const SavedFiles&) const = default;
};

SavedFiles Save(const MapModel& m) {
  // The map type has to be set before writing; doing it on a copy leaves the map under test as it
  // was.
  auto saved = std::make_unique<MapModel>(m);
  saved->MapTypeIndicator = MeasuredMapType(m);
  SavedFiles files;
  for (const WriteFault& fault : {WriteMeasuredMapFile(*saved, saved->RelativizedMap, files.measured),
                                  WriteSmoothLinesFile(*saved, files.smooth)})
    files.faults.insert(files.faults.end(), {fault.Line, fault.Point});
  return files;
}

struct NamedMap {
  std::string name;
  std::unique_ptr<MapModel> map;
};

// A failed load is reported but does not stop the test, because the expectation stands in a
// function that returns a value.
std::unique_ptr<MapModel> Loaded(const std::string& file) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  EXPECT_EQ(LoadMapFiles(*m, file, prompts).ErrorCode, 0) << file;
  return m;
}

// Maps of every kind the files know: compressor, fan with its secondary
// stream, propeller, a relativized grid, a saved core-efficiency table, an
// interpolated line without a given surge line, and the example maps as
// their files load.
std::vector<NamedMap> Maps() {
  std::vector<NamedMap> maps;
  maps.push_back({"compressor", testmaps::CompressorTestMap()});
  maps.push_back({"fan", testmaps::FanTestMap(true)});
  maps.push_back({"propeller", testmaps::PropellerTestMap()});
  // Switches that differ from the defaults must be set before the map is built, since the builder
  // takes them as its argument.
  testmaps::MapSwitches interpolated;
  interpolated.InterpolatedLine = true;
  interpolated.SurgeLineGiven = false;
  maps.push_back({"interpolated line", testmaps::CompressorTestMap(interpolated)});
  auto relativized = testmaps::CompressorTestMap();
  relativized->RelativizedMap = true;
  maps.push_back({"relativized", std::move(relativized)});
  auto core = testmaps::CompressorTestMap();
  core->CoreEffTablePresent = true;
  // The second efficiency is set 0.03125 above the first at each node, so that a table holding the
  // wrong one of the two would differ.
  for (int i = 1; i <= core->NumSpeedLines; ++i)
    for (int j = 1; j <= core->NumBetaLines; ++j) core->GridEfficiency2[i][j] = core->GridEfficiency[i][j] + 0.03125f;
  maps.push_back({"core-efficiency table", std::move(core)});
  maps.push_back({"example compressor", Loaded(CAMBREL_TEST_DATA "/../../examples/axi5.MEA")});
  maps.push_back({"example propeller", Loaded(CAMBREL_TEST_DATA "/../../examples/propeller.MEA")});
  return maps;
}

// One change of one value of the map's value parts, anywhere: in the lines
// and points the files hold, and beyond them (row 0, the zero-speed line;
// points past a line's count; lines past the last).
struct Change {
  std::string what;
  // A std::function because the changes capture which member they work on. The random source picks
  // the element when the change is made, not when the list is built.
  std::function<void(MapModel&, Random&)> make;
};

// A line, mostly one the map has; a point or beta line, mostly one it holds.
int AnyLine(const MapModel& m, Random& r) { return r.Chance(0.7) ? r.Int(1, std::max<int>(m.NumSpeedLines, 1)) : r.Int(0, 60); }
// The maximum with 1 keeps the range valid for a map without beta lines. The other 30 percent are
// drawn from 0 to 60 and may fall inside the counts as well; 60 must be a valid index of the
// arrays.
int AnyPoint(const MapModel& m, Random& r) { return r.Chance(0.7) ? r.Int(1, std::max<int>(m.NumBetaLines, 1)) : r.Int(0, 60); }
// A change of a number that the 12 digits of a file show.
float Moved(float v) { return v == 0 ? 0.5f : v * 1.03125f; }

// Group is the part of the map that declares the matrices. The cast to it lets a pointer to a
// member of that part be applied to the whole map, and one change per matrix is added to the list.
template <class Group>
void AddMatrices(std::vector<Change>& changes, std::initializer_list<std::pair<const char*, TMapMatrix Group::*>> list) {
  for (auto [name, matrix] : list)
    changes.push_back({name, [matrix](MapModel& m, Random& r) {
                         float& v = (static_cast<Group&>(m).*matrix)[AnyLine(m, r)][AnyPoint(m, r)];
                         v = Moved(v);
                       }});
}

// Does the same for arrays with one value per line, whose elements may be switches, floats or
// whole numbers.
template <class Group, class Array>
void AddArrays(std::vector<Change>& changes, std::initializer_list<std::pair<const char*, Array Group::*>> list) {
  for (auto [name, array] : list)
    changes.push_back({name, [array](MapModel& m, Random& r) {
                         // Held by reference, so that the assignment below reaches the map itself
                         // and not a copy of the element.
                         auto& v = (static_cast<Group&>(m).*array)[AnyLine(m, r)];
                         using Element = std::decay_t<decltype(v)>;
                         // A switch is flipped and a float moved as in the matrices. A count goes
                         // down by one half of the time if it is above 0, and otherwise up by one
                         // but not beyond 60: 0 becomes 1, 5 becomes 4 or 6, and 60 may stay 60.
                         if constexpr (std::is_same_v<Element, bool>) v = !v;
                         else if constexpr (std::is_same_v<Element, float>) v = Moved(v);
                         else v = static_cast<Element>(v > 0 && r.Chance(0.5) ? v - 1 : std::min(v + 1, 60));
                       }});
}

// Lists the changes that the random test draws from. A value added to the map is not covered by
// that test until it is named here.
std::vector<Change> EveryKindOfChange() {
  std::vector<Change> changes;
  using M = TMeasuredMap;
  using G = TBetaGrid;
  using S = TSurgeLine;
  AddMatrices<M>(changes, {{"MeasuredMassFlow", &M::MeasuredMassFlow}, {"MeasuredEfficiency", &M::MeasuredEfficiency},
                           {"MeasuredPressureRatio", &M::MeasuredPressureRatio},
                           {"MeasuredSpecificWork", &M::MeasuredSpecificWork}, {"MeasuredTorque", &M::MeasuredTorque},
                           {"MeasuredMach", &M::MeasuredMach}, {"MeasuredPressureRatio2", &M::MeasuredPressureRatio2},
                           {"MeasuredEfficiency2", &M::MeasuredEfficiency2},
                           {"MeasuredSpecificWork2", &M::MeasuredSpecificWork2}, {"MeasuredTorque2", &M::MeasuredTorque2},
                           {"MeasuredBypassRatio", &M::MeasuredBypassRatio}, {"MeasuredBeta", &M::MeasuredBeta}});
  AddMatrices<G>(changes, {{"GridMassFlow", &G::GridMassFlow}, {"GridEfficiency", &G::GridEfficiency},
                           {"GridPressureRatio", &G::GridPressureRatio}, {"GridSpecificWork", &G::GridSpecificWork},
                           {"GridTorque", &G::GridTorque}, {"GridMach", &G::GridMach},
                           {"GridBypassRatio", &G::GridBypassRatio}, {"GridPressureRatio2", &G::GridPressureRatio2},
                           {"GridEfficiency2", &G::GridEfficiency2}, {"GridSpecificWork2", &G::GridSpecificWork2},
                           {"GridTorque2", &G::GridTorque2}});
  AddArrays<M, Parameter_Values>(changes, {{"SpeedValues", &M::SpeedValues}, {"FileSpeedValues", &M::FileSpeedValues}});
  AddArrays<M, NumberofPoints>(changes,
                               {{"PointsPerSpeedLine", &M::PointsPerSpeedLine}, {"SurgePointIndex", &M::SurgePointIndex}});
  AddArrays<M, True_or_false>(changes, {{"SpeedLineInterpolated", &M::SpeedLineInterpolated},
                                        {"FileLineInterpolated", &M::FileLineInterpolated}});
  AddArrays<G, Parameter_Values>(
      changes, {{"BetaValues", &G::BetaValues}, {"GridSpeedValues", &G::GridSpeedValues},
                {"PeakEfficiencyOfLine", &G::PeakEfficiencyOfLine}, {"PeakEfficiencyBeta", &G::PeakEfficiencyBeta},
                {"MapLineArrayA", &G::MapLineArrayA}, {"MapLineArrayB", &G::MapLineArrayB},
                {"OverallPeakEfficiency", &G::OverallPeakEfficiency}, {"CorePeakEfficiency", &G::CorePeakEfficiency}});
  AddArrays<G, NumberofPoints>(changes, {{"GridPointsPerLine", &G::GridPointsPerLine},
                                         {"GridSurgePointIndex", &G::GridSurgePointIndex},
                                         {"ConstFlowPoints", &G::ConstFlowPoints}});
  AddArrays<G, True_or_false>(changes, {{"GridLineBuilt", &G::GridLineBuilt}});
  AddArrays<S, Parameter_Values>(
      changes, {{"SurgePointFlow", &S::SurgePointFlow}, {"SurgePointPressureRatio", &S::SurgePointPressureRatio},
                {"SurgePointPressureRatio2", &S::SurgePointPressureRatio2}, {"SurgePointMach", &S::SurgePointMach},
                {"SurgeFlow", &S::SurgeFlow}, {"SurgePressureRatio", &S::SurgePressureRatio},
                {"SurgeMach", &S::SurgeMach}, {"SurgeEfficiency", &S::SurgeEfficiency}, {"SurgeWork", &S::SurgeWork},
                {"SurgePressureRatio2", &S::SurgePressureRatio2}, {"SurgeEfficiency2", &S::SurgeEfficiency2},
                {"SurgeWork2", &S::SurgeWork2}, {"SurgeBeta", &S::SurgeBeta}});
  // The map's own switches and numbers, the reference and design points and
  // the gas model.
  const auto flag = [&](const char* name, bool MapModel::*f) {
    // The member pointer is captured by value because the change is run long after this function
    // has returned.
    changes.push_back({name, [f](MapModel& m, Random&) { m.*f = !(m.*f); }});
  };
  flag("SecondaryDataPresent", &MapModel::SecondaryDataPresent);
  flag("RelativizedMap", &MapModel::RelativizedMap);
  flag("PropellerMap", &MapModel::PropellerMap);
  flag("AdvanceRatioLines", &MapModel::AdvanceRatioLines);
  flag("SmoothDataPresent", &MapModel::SmoothDataPresent);
  flag("SurgeLineGiven", &MapModel::SurgeLineGiven);
  flag("CoreEffTablePresent", &MapModel::CoreEffTablePresent);
  flag("BypassRatioGiven", &MapModel::BypassRatioGiven);
  flag("PolytropicInput", &MapModel::PolytropicInput);
  flag("RelativizedOutput", &MapModel::RelativizedOutput);
  const auto number = [&](const char* name, double MapModel::*d) {
    // Same step as for floats, in double: 0 becomes 0.5 and other numbers grow by a thirty-second,
    // enough to show in the digits of a file.
    changes.push_back({name, [d](MapModel& m, Random&) { m.*d = m.*d == 0 ? 0.5 : m.*d * 1.03125; }});
  };
  for (auto [name, d] : std::initializer_list<std::pair<const char*, double MapModel::*>>{
           {"RefSpeed", &MapModel::RefSpeed}, {"RefBeta", &MapModel::RefBeta}, {"RefMach", &MapModel::RefMach},
           {"RefFlowCoeff", &MapModel::RefFlowCoeff}, {"RefWorkCoeff", &MapModel::RefWorkCoeff},
           {"RefMassFlow", &MapModel::RefMassFlow}, {"DesignPressureRatio", &MapModel::DesignPressureRatio},
           {"DesignMassFlow", &MapModel::DesignMassFlow}, {"DesignEfficiency", &MapModel::DesignEfficiency},
           {"DesignSpeed", &MapModel::DesignSpeed}, {"GasExponent", &MapModel::GasExponent},
           {"GasR", &MapModel::GasR}, {"InletTemperature", &MapModel::InletTemperature}})
    number(name, d);
  // A fixed amount is added instead of a factor, so that a coefficient of 0 changes as well.
  changes.push_back({"BetaLineParabola", [](MapModel& m, Random&) { m.BetaLineParabola.c1 += 0.25; }});
  changes.push_back({"MapTitle", [](MapModel& m, Random&) { m.MapTitle += "x"; }});
  changes.push_back({"DecimalSeparator", [](MapModel& m, Random&) { m.DecimalSeparator = m.DecimalSeparator == '.' ? ',' : '.'; }});
  // One line fewer turns the last line into one past the count, although its values are still in
  // the arrays.
  changes.push_back({"NumSpeedLines", [](MapModel& m, Random&) { --m.NumSpeedLines; }});
  changes.push_back({"NumBetaLines", [](MapModel& m, Random&) { --m.NumBetaLines; }});
  return changes;
}

// Where the decision says the files cannot differ, they are the same files,
// and they open again alike: no change escapes the read-back that would
// have found it. Random single changes of every value of the map, on maps of
// every kind.
TEST(SavedFilesMayDiffer, WhereItSaysNoTheFilesAndTheirReadingAreTheSame) {
  // Seed and count can be set from the environment; a failure prints the seed, with which the same
  // sequence can be run again if the count is the same too.
  const std::uint64_t seed = randomfiles::EnvNumber("CAMBREL_SAVED_FILES_SEED", 20261214);
  // The count must not be set too low: 8 maps with 75 changes each make 600 draws, which cannot
  // give more than 300 of both answers as the end of the test demands.
  const int perMap = static_cast<int>(randomfiles::EnvNumber("CAMBREL_SAVED_FILES_COUNT", 300));
  const std::vector<Change> changes = EveryKindOfChange();
  // One source serves all maps in turn, so the changes drawn for a map depend on how many numbers
  // the maps before it used.
  Random r(seed);
  int same = 0, differ = 0;
  for (const NamedMap& map : Maps()) {
    // Saved and read back once per map; every change below starts from that same map and is
    // compared with these results.
    const SavedFiles before = Save(*map.map);
    const std::string readBefore = GridReadAgainProblem(*map.map);
    for (int n = 0; n < perMap; ++n) {
      // Both bounds of Int can be drawn, hence the size minus one.
      const Change& change = changes[static_cast<std::size_t>(r.Int(0, static_cast<int>(changes.size()) - 1))];
      // A new copy for each draw, so that changes never add up and a failure points to a single
      // value.
      auto after = std::make_unique<MapModel>(*map.map);
      change.make(*after, r);
      // The answer yes is merely counted, not checked: it says that the files may differ, and
      // being too careful costs a read-back but misses nothing.
      if (SavedFilesMayDiffer(*map.map, *after)) {
        ++differ;
        continue;
      }
      ++same;
      SCOPED_TRACE(map.name + ", " + change.what + ", seed " + std::to_string(seed) + ", change " + std::to_string(n));
      // The answer no is a promise, so the first broken one stops the test.
      ASSERT_TRUE(Save(*after) == before);
      // Reading again costs a few milliseconds: every eighth.
      if (same % 8 == 0) {
        // The read-back has to give the very same message as for the unchanged map, whether or not
        // that reports a problem.
        ASSERT_EQ(GridReadAgainProblem(*after), readBefore);
      }
    }
  }
  // Both answers came up often: the property was put to the test.
  EXPECT_GT(same, 300);
  // Guards against a decision that always says no, just as the line before guards against one that
  // always says yes.
  EXPECT_GT(differ, 300);
}

// What no file holds changes no file: the zero-speed line that the map
// picture shows, and the values that reading derives. What the files hold
// does.
TEST(SavedFilesMayDiffer, OnlyWhatTheFilesHold) {
  struct Case {
    const char* what;
    // The functions return void, which the ASSERT_TRUE inside the first case requires.
    void (*change)(MapModel&);
    bool mayDiffer;
    // Left out in the list where it is false. It is a setting of both maps, not part of the
    // change.
    bool coreTable = false;  // the core efficiency is saved as a table
  };
  const Case cases[] = {
      {"the zero-speed line shaped anew", [](MapModel& m) { ASSERT_TRUE(BuildZeroSpeedLine(m, 0.25)); }, false},
      {"a node of row 0", [](MapModel& m) { m.GridMassFlow[0][3] += 1; }, false},
      {"a grid work and torque", [](MapModel& m) { m.GridSpecificWork[2][3] += 1, m.GridTorque[2][3] += 1; }, false},
      {"a node past the line's count", [](MapModel& m) { m.GridEfficiency[2][m.NumBetaLines + 1] = 0.5f; }, false},
      {"a line past the last", [](MapModel& m) { m.GridEfficiency[m.NumSpeedLines + 1][2] = 0.5f; }, false},
      {"a core efficiency not saved as a table", [](MapModel& m) { m.GridEfficiency2[2][2] = 0.5f; }, false},
      {"a measured beta", [](MapModel& m) { m.MeasuredBeta[2][2] = 0.5f; }, false},
      {"a grid efficiency", [](MapModel& m) { m.GridEfficiency[2][3] = 0.5f; }, true},
      {"a measured flow", [](MapModel& m) { m.MeasuredMassFlow[1][1] += 1; }, true},
      {"a core efficiency saved as a table", [](MapModel& m) { m.GridEfficiency2[2][2] = 0.5f; }, true, true},
      {"a surge beta", [](MapModel& m) { m.SurgeBeta[4] = 0.75f; }, true},
      {"the title", [](MapModel& m) { m.MapTitle = "Another compressor"; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that no case sees the change of another.
    auto before = testmaps::CompressorTestMap();
    // Set before the copy is made, so that both maps agree on it. The same change of
    // GridEfficiency2 then gives no without the table and yes with it.
    before->CoreEffTablePresent = c.coreTable;
    auto after = std::make_unique<MapModel>(*before);
    c.change(*after);
    EXPECT_EQ(SavedFilesMayDiffer(*before, *after), c.mayDiffer);
    // Stricter than the random test: the answer must match the files in both directions, so a yes
    // for a change that no file shows fails here as well.
    EXPECT_EQ(Save(*before) == Save(*after), !c.mayDiffer);
  }
}

}  // namespace
}  // namespace cambrel
