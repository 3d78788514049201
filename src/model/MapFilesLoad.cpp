/*
 * Builds a complete compressor map in a MapModel from a measured-data file and the smooth-line
 * file that belongs to it. LoadMapFiles runs the two halves in that order, since the measured half
 * resets the model and the smooth half lays its grid over the measured lines left there. Steps
 * report through m.LastErrorCode, and later steps are skipped once it is not 0. A grid is first
 * judged on a copy of the model and then installed on the model itself; if the installation fails,
 * the measured lines are put back and the grid is cleared. The same chain can run over lines
 * written in memory, which tells whether a map would open again after a save.
 */
#include "model/MapFilesLoad.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/EfficiencyPeaks.h"
#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MapDataWriter.h"
#include "model/SmoothLinesSave.h"
#include "model/MeasuredDataPreparation.h"
#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/Prompts.h"
#include "model/ReaderText.h"
#include "model/RelativeValues.h"
#include "model/SurgeLineOnGrid.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

constexpr TColor Magenta = 0xFF00FF;  // $BBGGRR

// The loops over lines here count from 1 to this value, so the cap keeps them within MaxLines even
// when NumSpeedLines is larger.
int GridLines(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

// The limit parabolas through the first, a middle and the last grid line, as
// the grid reader lays them; limits that are straight within a thousandth
// become exactly straight, which the table writers require.
void LimitParabolasThroughThreeLines(MapModel& m) {
  // The fit leaves its own flag in LastErrorCode. Restoring the earlier code keeps that flag from
  // stopping the installation; SmoothGridCheckCode is the place where the flag is reported.
  const std::int32_t code = m.LastErrorCode;
  ComputeBetaLimitParabolas(m);
  m.LastErrorCode = code;
}

// Gives the extension with its dot, ASCII letters raised: "map.mea" gives ".MEA", and a name
// without a dot gives "".
std::string UpperExtension(const std::string& file) {
  const std::size_t dot = file.find_last_of('.');
  // A path separator behind the last dot means that the dot belongs to a folder: "maps.old/engine"
  // has no extension.
  if (dot == std::string::npos || file.find_first_of("/\\", dot) != std::string::npos) return "";
  std::string extension = file.substr(dot);
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

// A failed load must not carry ErrorCode 0, which callers take for success. A step can refuse
// without setting LastErrorCode, as the check for 3 lines does, and the code is then 1.
MapFilesLoad Failed(const MapModel& m, const std::string& file) {
  MapFilesLoad result;
  result.ErrorCode = m.LastErrorCode != 0 ? m.LastErrorCode : 1;
  result.FailedFile = file;
  return result;
}

}  // namespace

// The destructor writes false instead of the value found at the start, so two guards on one model
// must follow each other and not be nested: the inner one would end the mode for the outer one
// too.
AutoStartMode::AutoStartMode(MapModel& m) : m_(m) { m_.AutoStartFile = true; }
AutoStartMode::~AutoStartMode() { m_.AutoStartFile = false; }

// The failure is written both to the model and to the result, because the load functions here test
// m.LastErrorCode after the read and not the returned code. Exceptions not derived from
// std::exception pass through.
MapFileReadResult ReadMapDataFileGuarded(const std::string& file, MapModel& m, Prompter& prompts,
                                         MapDataTarget target) {
  try {
    return ReadMapDataFile(file, m, prompts, target);
  } catch (const std::exception&) {
    m.LastErrorCode = 1;
    MapFileReadResult failed;
    failed.ErrorCode = 1;
    return failed;
  }
}

void SetMainWindowStartValues(MapModel& m) {
  SetDefaultGasModel(m);
  m.PropellerMap = false;
  m.ModifiedMarker.clear();
  m.NumSpeedLines = 0;
  // Both file names start as a single blank and not as an empty string, so code that asks whether
  // a file is loaded has to allow for the blank.
  m.MeasuredFileName = ' ';
  m.SmoothFileName = ' ';
  m.UnitsSI = true;
  m.WorkUnitFactor = 1.0;
  m.PolytropicInput = false;
  m.MassFlowDefActive = false;
  m.SecondaryDataPresent = false;
  m.RelativizedMap = false;
  m.RelativizedOutput = false;
  m.PressureRatioQuotientInput = false;
  m.MeasuredDataPresent = false;
  m.CycleDataPresent = false;
  m.GridChanged = false;
  m.BypassRatioGiven = false;
  m.ShowReferencePoint = true;
  m.ReferenceFrozen = false;
  m.ReferenceMarkerColor = Magenta;
  m.RefLockBeta1 = m.RefLockBeta2 = m.RefLockBeta3 = m.RefLockBeta4 = 0;
  m.MapTitle.clear();
  m.CycleTitle.clear();
  m.ErrorFileLines.clear();
  ClearMeasuredData(m);
  ClearGridData(m);
}

namespace {

// NumSpeedLines and SpeedValues from the file; false with its message when
// fewer than 3 lines were read.
bool AcceptMeasuredLines(MapModel& m, Prompter& prompts) {
  // The count is stored before it is tested, so after a refusal NumSpeedLines holds the count that
  // was too small, while MeasuredDataPresent is not set.
  m.NumSpeedLines = m.FileLineCount;
  if (m.NumSpeedLines < 3) {
    const char* text = !m.PropellerMap        ? "At least 3 speed lines are required"
                       : m.AdvanceRatioLines ? "At least 3 advance ratio lines are required"
                                             : "At least 3 pitch lines are required";
    prompts.Message(text, MessageKind::Error);
    return false;
  }
  for (int i = 1; i <= GridLines(m); ++i) m.SpeedValues[i] = m.FileSpeedValues[i];
  m.MeasuredDataPresent = true;
  if (m.MeasuredBypassRatio[1][1] > 0) m.BypassRatioGiven = true;
  return true;
}

}  // namespace

// The order matters. Relative values become absolute first, so that the polytropic conversion and
// the flow scaling work on real pressure ratios and flows, and the preparation comes last, on the
// final numbers. An empty designPoint is allowed and simply skipped.
MeasuredLinesCheck CheckReadMeasuredLines(MapModel& m, Prompter& prompts, const std::function<void()>& designPoint) {
  MeasuredLinesCheck check;
  check.Accepted = AcceptMeasuredLines(m, prompts);
  if (!check.Accepted) return check;
  if (m.RelativizedMap) {
    if (designPoint) designPoint();
    DeRelativizeMeasuredData(m, false);
  }
  if (m.PolytropicInput) {
    ConvertPolytropicInput(m, prompts, true, m.PointsPerSpeedLine, m.MeasuredPressureRatio, m.MeasuredPressureRatio2,
                           m.MeasuredEfficiency, m.MeasuredEfficiency2);
    // The efficiencies are isentropic from here on; with the flag left set, a second pass would
    // convert them again.
    m.PolytropicInput = false;
  }
  ScaleUpSmallMassFlows(m);
  check.Status = PrepareMeasuredData(m);
  return check;
}

void ScaleUpSmallMassFlows(MapModel& m) {
  // Any line may be without points (the largest flow is that of them all).
  if (m.NumSpeedLines < 1) return;
  // The smallest multiplier that does the job is found from the largest flow of the map and
  // applied to every point, so the lines keep their proportions. A largest flow of 0.02 gives
  // factor 1000 and becomes 20; one of 0.00005 becomes 0.05 after one step, still too small, and
  // 50 after the second, with factor 1000000.
  const int lines = GridLines(m);
  auto points = [&m](int i) { return std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); };
  double largest = -1e30;
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= points(i); ++j) largest = std::max<double>(largest, m.MeasuredMassFlow[i][j]);
  // The test for a flow above 0 also ends the matter for a map without points, where largest is
  // still -1e30: multiplying zero or a negative number would never pass 0.1 and the loop would not
  // end.
  double factor = 1.0;
  if (largest > 0 && largest < 0.1)
    while (factor * largest <= 0.1) factor *= 1000;
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= points(i); ++j)
      m.MeasuredMassFlow[i][j] = static_cast<float>(m.MeasuredMassFlow[i][j] * factor);
  // The flows the reading raised, raised again at their new scale: read
  // again from a file, they would be raised once more.
  if (factor != 1.0) RaiseSmallFlows(m.MeasuredMassFlow, m.PointsPerSpeedLine, lines);
  // Done also when the factor is 1, so the Mach numbers always belong to the flows as they now
  // stand.
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= points(i); ++j)
      m.MeasuredMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.MeasuredMassFlow[i][j]));
  // The cycle points take the same factor, otherwise they would lie at another scale than the map
  // they are drawn against.
  const int cyclePoints = std::min<int>(m.CyclePointCount, MaxPoints);
  for (int k = 1; k <= cyclePoints; ++k) m.CycleMassFlow[k] = static_cast<float>(m.CycleMassFlow[k] * factor);
}

// Needs the limit parabolas in place, because a beta is a position between them.
void MeasuredBetas(MapModel& m, int lines) {
  MeasuredPointBetas(m, lines);
  for (int i = 1; i <= std::min(lines, MaxLines); ++i) {
    const int surge = m.SurgePointIndex[i];
    const int points = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    // Point numbers start at 1. A line whose surge index is 0 or beyond its points keeps the surge
    // beta it had.
    if (surge > 0 && surge <= points) m.SurgeBeta[i] = m.MeasuredBeta[i][surge];
  }
}

// Works in two stages: first the beta at which the surge point lies on the grid line, then a beta
// close to the purpose of saving, chosen by comparing what the grid gives there, as a file would
// return it, with the values read. The writtenBack function stands for that trip through the file.
void SurgeBetaFromSurgeLine(MapModel& m, int line, bool allValues) {
  if (line < 1 || line > GridLines(m)) return;
  // The numbers the smooth-line file will give back for the surge values.
  const SurgeValueWrittenBack writtenBack = [&m](SurgeValue kind, float v) {
    if (m.RelativizedMap) return DesignRelativeWrittenBack(m, kind, v);
    const double read = NumberOfField(v);
    return kind == SurgeValue::PressureRatio ? RaisedPressureRatio(read) : read;
  };
  const auto l = static_cast<std::uint8_t>(line);
  const double beta = SurgeBetaOnGridLine(m, l, m.SurgeFlow[line], m.SurgePressureRatio[line]);
  // Without a usable crossing the line keeps its earlier surge beta.
  if (!std::isfinite(beta)) return;
  SurgePointOnGrid read{m.SurgeFlow[line], m.SurgePressureRatio[line], m.SurgeEfficiency[line]};
  // Second-stream values are compared only when the map has them; otherwise those members keep
  // their defaults.
  if (m.SecondaryDataPresent) {
    read.PressureRatio2 = m.SurgePressureRatio2[line];
    read.Efficiency2 = m.SurgeEfficiency2[line];
  }
  m.SurgeBeta[line] = SurgeBetaReadingBackAs(m, l, beta, read, allValues, writtenBack);
}

void SurgeBetasFromSurgeLine(MapModel& m, bool allValues) {
  for (int i = 1; i <= GridLines(m); ++i) SurgeBetaFromSurgeLine(m, i, allValues);
}

// The order is essential. The values are first brought to the digits a file keeps, then the beta
// is fitted to them, and only then is the surge point taken from the grid at that beta. Fitting
// first would aim at digits that a save drops.
void SurgePointAsFileGivesIt(MapModel& m, int line) {
  if (!m.SurgeLineGiven || line < 1 || line > GridLines(m)) return;
  SurgeValuesAsFileGivesThem(m, line);
  SurgeBetaFromSurgeLine(m, line, true);
  SurgeLineFromGrid(m, static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(line));
}

namespace {

// The beta of grid node (i, j), and how far it may be off for the digits its
// flow and pressure ratio lose in a smooth-line file.
double NodeBeta(const MapModel& m, int i, int j, double& uncertainty) {
  // Flow and pressure ratio are each moved down and up by one field resolution, and the largest
  // departure among the four corners is the uncertainty. A corner that gives no number does not
  // count, since std::max then keeps its first argument.
  const double w = m.GridMassFlow[i][j], pr = m.GridPressureRatio[i][j];
  const double beta = BetaBetweenLimitParabolas(m, w, pr);
  const double dw = FieldResolution(w), dpr = FieldResolution(pr);
  uncertainty = 0;
  for (double sw : {-1.0, 1.0})
    for (double spr : {-1.0, 1.0})
      uncertainty =
          std::max(uncertainty, std::fabs(BetaBetweenLimitParabolas(m, w + sw * dw, pr + spr * dpr) - beta));
  return beta;
}

}  // namespace

bool GridIsEquidistant(const MapModel& m) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  if (nb < 1) return true;
  for (int j = 1; j <= nb; ++j) {
    double firstUncertainty = 0;
    const double first = NodeBeta(m, 1, j, firstUncertainty);
    for (int i = 2; i <= GridLines(m); ++i) {
      double uncertainty = 0;
      const double beta = NodeBeta(m, i, j, uncertainty);
      // Not `<=`: a beta that is not a number fails too.
      if (!(std::fabs(beta - first) <= 1.0 / nb + uncertainty + firstUncertainty)) return false;
    }
  }
  return true;
}

// The changes run inside GuardMapValues, whose refusal is handed on. The surge betas come either
// from given surge values or from the measured surge points, and SurgeLineFromGrid then derives
// the surge values in both cases.
std::optional<ValueRefusal> PlaceSurgeLineOnGrid(MapModel& m, GridSurgeLine surge, std::int32_t& errorCode) {
  return GuardMapValues(m, [&] {
           if (surge != GridSurgeLine::Crossing) {
             // Only a smooth-line file is matched in all its surge values. GridFromTableMap
             // supplies just flows and pressure ratios, so for a surge table only these are
             // compared.
             SurgeBetasFromSurgeLine(m, surge == GridSurgeLine::SmoothFile);
             // A surge line as it was saved is the map's own: a window left
             // later must not lay it anew across the grid from the measured
             // surge points, and every save keeps it, also where the measured
             // data mark no surge point (a table map's surge table).
             m.SurgeLineChecked = true;
             m.SurgeLineGiven = true;
           } else {
             MeasuredSurgePoints(m, errorCode);
             if (errorCode == 0) IntersectSurgeLine(m);
           }
           SurgeLineFromGrid(m, 1, static_cast<std::uint8_t>(GridLines(m)));
         })
      .Refusal;
}

namespace {

// A betaLine of 0 stands for the surge point of the line, since grid nodes count from 1.
ValueRefusal Derived(const MapModel& m, int line, int betaLine, MapQuantity q, double value) {
  ValueRefusal r;
  r.BetaLine = betaLine;
  r.Quantity = q;
  r.After = value;
  r.Speed = m.GridSpeedValues[line];
  return r;
}

}  // namespace

// Goes line by line, the surge point before the nodes and the first stream before the second, so
// the value named in the refusal is the first one in that order.
std::optional<ValueRefusal> FirstDerivedValueNotFinite(const MapModel& m) {
  const int nb = std::clamp<int>(m.NumBetaLines, 0, MaxPoints);
  // A work counts where it is made from a pressure ratio and an efficiency a
  // compressor can have, a torque where also the speed is above 0: made from
  // impossible values, it is carried as they are.
  const auto fromPossible = [](double pr, double eff) {
    return PossiblePressureRatio(pr) && PossibleEfficiency(eff, pr) && !IsMissingEfficiency(eff);
  };
  // The members are references into the model, which spares copying whole matrices; the table must
  // not outlive m.
  struct Stream {
    MapQuantity pr, eff, work, torque;
    const Parameter_Values &surgePr, &surgeEff, &surgeWork;
    const TMapMatrix &P, &E, &H, &T;
  };
  const Stream streams[] = {
      {MapQuantity::PressureRatio, MapQuantity::Efficiency, MapQuantity::SpecificWork, MapQuantity::Torque,
       m.SurgePressureRatio, m.SurgeEfficiency, m.SurgeWork, m.GridPressureRatio, m.GridEfficiency,
       m.GridSpecificWork, m.GridTorque},
      {MapQuantity::PressureRatio2, MapQuantity::Efficiency2, MapQuantity::SpecificWork2, MapQuantity::Torque2,
       m.SurgePressureRatio2, m.SurgeEfficiency2, m.SurgeWork2, m.GridPressureRatio2, m.GridEfficiency2,
       m.GridSpecificWork2, m.GridTorque2}};
  const int streamCount = m.SecondaryDataPresent ? 2 : 1;
  for (int i = 1; i <= GridLines(m); ++i) {
    // Every save writes the surge line.
    if (!std::isfinite(m.SurgeFlow[i])) return Derived(m, i, 0, MapQuantity::Flow, m.SurgeFlow[i]);
    for (int k = 0; k < streamCount; ++k) {
      const Stream& s = streams[k];
      if (!std::isfinite(s.surgePr[i])) return Derived(m, i, 0, s.pr, s.surgePr[i]);
      if (!std::isfinite(s.surgeEff[i])) return Derived(m, i, 0, s.eff, s.surgeEff[i]);
      // Flow, pressure ratio and efficiency must be finite in any case, but the work is only held
      // to it when its inputs are possible. With a missing efficiency, for instance, a work that
      // is not a number is let through.
      if (!std::isfinite(s.surgeWork[i]) && fromPossible(s.surgePr[i], s.surgeEff[i]))
        return Derived(m, i, 0, s.work, s.surgeWork[i]);
    }
    const double speed = m.GridSpeedValues[i];
    // A speed of 0, a negative one or one that is not a number excuses the torque but not the
    // work.
    const bool speedPossible = std::isfinite(speed) && speed > 0;
    for (int j = 1; j <= nb; ++j)
      for (int k = 0; k < streamCount; ++k) {
        const Stream& s = streams[k];
        if (!fromPossible(s.P[i][j], s.E[i][j])) continue;
        if (!std::isfinite(s.H[i][j])) return Derived(m, i, j, s.work, s.H[i][j]);
        if (speedPossible && !std::isfinite(s.T[i][j])) return Derived(m, i, j, s.torque, s.T[i][j]);
      }
  }
  return std::nullopt;
}

std::string SmoothLinesRefusal(const ValueRefusal& v, const MapModel& m) {
  // What the map held before a read is no value of these smooth lines.
  ValueRefusal read = v;
  read.Before = std::numeric_limits<double>::quiet_NaN();
  return RefusalText("These smooth lines cannot be installed:", read, m);
}

// Copies just the two base parts of MapModel that the speed review can change. Whatever the model
// holds outside them is not kept, so clearing the grid remains the caller's task.
MeasuredLinesKept::MeasuredLinesKept(const MapModel& m)
    : measured_(std::make_unique<TMeasuredMap>(m)), surge_(std::make_unique<TSurgeLine>(m)) {}

// The casts to the base types limit each assignment to that part of the model. The copies stay
// intact, so this may be called again.
void MeasuredLinesKept::PutBack(MapModel& m) const {
  static_cast<TMeasuredMap&>(m) = *measured_;
  // A line the review moved took its surge point and surge beta along.
  static_cast<TSurgeLine&>(m) = *surge_;
}

namespace {

// Each step builds on the one before: parabolas define beta, the betas precede the review, the
// review pairs grid lines with measured lines, and the surge line needs the reviewed grid.
// LastErrorCode must be 0 on entry, because nothing here resets it and an old code would end the
// installation at the review.
std::int32_t InstallSteps(MapModel& m, GridSurgeLine surge, Prompter& prompts, const ReviewTableView& view) {
  // A grid whose lines differ in their number of points cannot be installed.
  if (!FinishBetaLineData(m)) return m.LastErrorCode = 1;
  LimitParabolasThroughThreeLines(m);
  MeasuredBetas(m, m.FileLineCount);
  if (m.LastErrorCode == 0) ReviewLineValues(m, m.NumSpeedLines, prompts, view);
  if (m.LastErrorCode != 0) return m.LastErrorCode;
  // The lines are paired with the measured ones now, by their speeds.
  RecomputeSpecificWork(m);
  // LastErrorCode itself is passed as the error variable, so a failure of the measured surge
  // points stops the steps below without a refusal message of its own here.
  auto refused = PlaceSurgeLineOnGrid(m, surge, m.LastErrorCode);
  if (!refused && m.LastErrorCode == 0) refused = FirstDerivedValueNotFinite(m);
  // A refusal carries no error code, so 1 is set along with the message; otherwise the caller
  // would take the grid as installed.
  if (refused) {
    prompts.Message(SmoothLinesRefusal(*refused, m), MessageKind::Error);
    return m.LastErrorCode = 1;
  }
  // Reached only by a grid that was not refused; the peaks and constant-flow points are taken from
  // its final values.
  const LinePeakValues peaks = LinePeaks(m, m.GridMassFlow, m.GridEfficiency, m.GridPressureRatio, false);
  m.MapLineArrayA = peaks.Flow;
  m.MapLineArrayB = peaks.PressureRatio;
  CountConstantFlowPoints(m, m.GridMassFlow, m.GridPressureRatio, m.ConstFlowPoints);
  return m.LastErrorCode;
}

}  // namespace

// The copy has to be made before the first step, since the review may already have inserted lines
// when a later step fails. An empty view is accepted, as the load without a window passes one.
std::int32_t InstallSmoothGrid(MapModel& m, GridSurgeLine surge, Prompter& prompts, const ReviewTableView& view) {
  const MeasuredLinesKept kept(m);
  if (InstallSteps(m, surge, prompts, view) != 0) kept.PutBack(m);
  return m.LastErrorCode;
}

namespace {

// The check of a grid read, on the copy it completes: 1 when its lines differ
// in their number of points, the flag of the limit parabolas' fit, or 111
// when it does not lie on equidistant beta lines.
std::int32_t SmoothGridCheckCode(MapModel& check) {
  if (!FinishBetaLineData(check)) return 1;
  RecomputeSpecificWork(check);
  ComputeBetaLimitParabolas(check);
  // Tested before the flag of the fit is returned, so 111 wins when both apply.
  if (!GridIsEquidistant(check)) return 111;
  return check.LastErrorCode;
}

}  // namespace

std::string RelativizedMismatchMessage(bool measuredRelativized, bool smoothRelativized) {
  if (measuredRelativized == smoothRelativized) return {};
  return measuredRelativized ? "Your measured data are relativized.\rThis requires that the smooth data are also "
                               "relativized.\rHowever, this file contains non-relativized data."
                             : "Your measured data are non-relativized.\rThis requires that the smooth data are also "
                               "non-relativized.\rHowever, this file contains relativized data.";
}

// Expects LastErrorCode to be 0 after a good read. A mismatch sets it to 1, which skips both the
// check and the installation and leads straight to the clearing; without these tests
// CheckSmoothGrid would overwrite the code.
std::int32_t InstallReadSmoothLines(MapModel& m, const MapFileReadResult& read, Prompter& prompts) {
  if (const std::string mismatch = RelativizedMismatchMessage(m.RelativizedMap, read.Relativized); !mismatch.empty()) {
    prompts.Message(mismatch);
    m.LastErrorCode = 1;
  }
  if (m.LastErrorCode == 0) CheckSmoothGrid(m, prompts);
  if (m.LastErrorCode == 0)
    InstallSmoothGrid(m, read.SurgeBlockRead ? GridSurgeLine::SmoothFile : GridSurgeLine::Crossing, prompts, nullptr);
  if (m.LastErrorCode != 0) {
    ClearGridData(m);
    return m.LastErrorCode;
  }
  // The flags are raised only after success, so a refused grid is not announced as present.
  m.SmoothDataPresent = true;
  m.GridChanged = true;
  m.SurgeLineChecked = true;
  return 0;
}

std::int32_t CheckSmoothGrid(MapModel& m, Prompter& prompts) {
  // The grid is checked on a copy: installing it completes it again, and a
  // relativized grid must be made absolute only once.
  auto check = std::make_unique<MapModel>(m);
  // The code is all that returns from the copy; the grid completed there is dropped, and m still
  // has the grid as read.
  m.LastErrorCode = SmoothGridCheckCode(*check);
  if (m.LastErrorCode == 111)
    prompts.Message("The data points in the *.SMO file are not consistent with an equidistant beta line grid.");
  return m.LastErrorCode;
}

// Writes the map to lines in memory and runs them through the real read and installation on a
// second model, leaving m untouched. An empty result also covers a map that the writers refuse, so
// it does not prove that the map can be saved.
std::string GridReadAgainProblem(const MapModel& m) {
  // The files as the program saves them; what a save would refuse is never
  // read again.
  auto saved = std::make_unique<MapModel>(m);
  saved->MapTypeIndicator = MeasuredMapType(m);
  std::vector<std::string> measured, smooth;
  if (WriteMeasuredDataFile(*saved, measured)) return {};
  if (WriteSmoothLinesFile(*saved, smooth)) return {};
  // Read again as File > Read > Measured+Smooth Data reads them.
  const std::string unread = "The saved files could not be read again.";
  ScriptedPrompts prompts;
  std::unique_ptr<MapModel> again;
  if (std::string problem = ReadMeasuredLinesAgain(m, measured, "saved.MEA", again, prompts, unread); !problem.empty())
    return problem;
  const auto firstMessage = [&prompts, &unread] {
    const std::vector<std::string> texts = prompts.Texts();
    return texts.empty() ? unread : texts.front();
  };
  // Set only after the measured lines are read, the same order as in a load from two files;
  // ReadMeasuredLinesAgain has switched SmoothDataMode off.
  AutoStartMode autoStart(*again);
  again->SmoothDataMode = true;
  const MapFileReadResult read = ReadMapDataLines(smooth, "saved.SMO", *again, prompts, MapDataTarget::Grid);
  if (read.ErrorCode != 0 || InstallReadSmoothLines(*again, read, prompts) != 0) return firstMessage();
  return {};
}

std::string ReadMeasuredLinesAgain(const MapModel& session, const std::vector<std::string>& lines,
                                   const std::string& name, std::unique_ptr<MapModel>& into, ScriptedPrompts& prompts,
                                   const std::string& unread) {
  // Starting from a copy of the session brings along the gas model, units and design point; the
  // data and their flags are then cleared so that nothing of the old map can stand in for a line
  // that was not read.
  into = std::make_unique<MapModel>(session);
  ClearMeasuredData(*into);
  ClearGridData(*into);
  into->MeasuredDataPresent = into->SmoothDataPresent = false;
  // The program writes isentropic efficiencies.
  into->PolytropicInput = false;
  into->SmoothDataMode = false;
  // The prompter may already hold texts from the caller. With two shown before, the first message
  // of this read is the one at index 2, and if none was added the unread text is used.
  const std::size_t shownBefore = prompts.Texts().size();
  const auto firstMessage = [&] {
    const std::vector<std::string> texts = prompts.Texts();
    return texts.size() > shownBefore ? texts[shownBefore] : unread;
  };
  if (ReadMapDataLines(lines, name, *into, prompts, MapDataTarget::Measured).ErrorCode != 0) return firstMessage();
  const MeasuredLinesCheck check = CheckReadMeasuredLines(*into, prompts);
  if (!check.Accepted) return firstMessage();
  // The preparation answers with a status and shows no message here, so the text is made from the
  // status.
  if (check.Status != PrepareStatus::Done) return PrepareRefusalMessage(check.Status);
  return {};
}

std::string GridNotReadAgainMessage(const std::string& problem) {
  return problem + "\rSaved as smooth lines, this grid could not be read again.";
}

// The start values come first, so even a file refused for its extension leaves the model emptied
// of its former map.
MapFilesLoad LoadMeasuredFile(MapModel& m, const std::string& file, Prompter& prompts) {
  MapFilesLoad result;
  SetMainWindowStartValues(m);
  AutoStartMode autoStart(m);
  const std::string extension = UpperExtension(file);
  if (extension != ".MEA" && extension != ".SMO") {
    prompts.Message(
        "Error:\rYou can start Cambrel automatically only with a file\rwhich has the extension .MEA or .SMO");
    return Failed(m, file);
  }
  // A .SMO file is accepted as the source of the measured lines too: its lines go to the measured
  // data, and LoadMapFiles then reads the same file once more for the grid.
  m.SmoothDataMode = extension == ".SMO";
  ReadMapDataFileGuarded(file, m, prompts, MapDataTarget::Measured);
  TrimTrailingBlanks(m.MapTitle);
  if (m.LastErrorCode != 0) {
    result = Failed(m, file);
    // Set only for a failed read, which lets the caller tell an unreadable file from one whose
    // content was refused.
    result.ReadError = m.LastErrorCode;
    return result;
  }
  m.MeasuredFileName = file;
  // Without the design-point dialog the model's design point makes a
  // relativized map absolute.
  const MeasuredLinesCheck check = CheckReadMeasuredLines(m, prompts);
  if (!check.Accepted) return Failed(m, file);
  if (check.Status != PrepareStatus::Done) {
    prompts.Message(PrepareRefusalMessage(check.Status), MessageKind::Error);
    // Accepting the lines had already raised this flag, so it is taken back. The preparation's
    // refusal is only a status, hence the explicit -1, which Failed passes on.
    m.MeasuredDataPresent = false;
    m.LastErrorCode = -1;
    return Failed(m, file);
  }
  return result;
}

// Does not reset the model: the measured lines, and whether they are relativized, must be those of
// the map that the grid belongs to.
MapFilesLoad LoadSmoothFile(MapModel& m, const std::string& smoothFile, Prompter& prompts) {
  MapFilesLoad result;
  AutoStartMode autoStart(m);
  m.SmoothDataMode = true;
  const MapFileReadResult read = ReadMapDataFileGuarded(smoothFile, m, prompts, MapDataTarget::Grid);
  if (m.LastErrorCode != 0) {
    // Taken before the grid is cleared, so that the reported code does not depend on what the
    // clearing does to the model.
    const std::int32_t readError = m.LastErrorCode;
    ClearGridData(m);
    result = Failed(m, smoothFile);
    result.ReadError = readError;
    return result;
  }
  if (InstallReadSmoothLines(m, read, prompts) != 0) return Failed(m, smoothFile);
  // The name is recorded only once the grid is in place; after a failure the earlier name stands.
  m.SmoothFileName = smoothFile;
  m.ModifiedMarker.clear();
  return result;
}

void GridFromTableMap(MapModel& m) {
  const int nb = std::min<int>(m.PointsPerSpeedLine[1], MaxPoints);
  m.NumBetaLines = static_cast<std::uint8_t>(nb);
  // The beta values are spread evenly from 0 to 1: five points give 0, 0.25, 0.5, 0.75 and 1. A
  // single point gets 0, which avoids dividing by zero.
  for (int j = 1; j <= nb; ++j) m.BetaValues[j] = nb > 1 ? static_cast<float>((j - 1) / double(nb - 1)) : 0.0f;
  m.GridChanged = true;
  for (int i = 1; i <= GridLines(m); ++i) {
    m.GridPointsPerLine[i] = m.PointsPerSpeedLine[i];
    m.GridSpeedValues[i] = m.SpeedValues[i];
    m.GridMassFlow[i] = m.MeasuredMassFlow[i];
    m.GridEfficiency[i] = m.MeasuredEfficiency[i];
    m.GridPressureRatio[i] = m.MeasuredPressureRatio[i];
    m.GridSpecificWork[i] = m.MeasuredSpecificWork[i];
    m.GridTorque[i] = m.MeasuredTorque[i];
    m.GridPressureRatio2[i] = m.MeasuredPressureRatio2[i];
    m.GridEfficiency2[i] = m.MeasuredEfficiency2[i];
    m.GridSpecificWork2[i] = m.MeasuredSpecificWork2[i];
    m.GridTorque2[i] = m.MeasuredTorque2[i];
    m.GridBypassRatio[i] = m.MeasuredBypassRatio[i];
    for (int j = 1; j <= std::min<int>(m.PointsPerSpeedLine[i], MaxPoints); ++j)
      m.GridMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, m.GridMassFlow[i][j]));
    // Only flow and pressure ratio are carried over; the surge betas follow when
    // PlaceSurgeLineOnGrid is called with SurgeTable.
    if (m.SurgeTableGiven) {
      m.SurgeFlow[i] = m.SurgePointFlow[i];
      m.SurgePressureRatio[i] = m.SurgePointPressureRatio[i];
    }
  }
}

// Swaps the last three characters without looking for a dot, so the name must end in a
// three-letter extension: "engine.mea" gives "engine.SMO". The new ending is upper case whatever
// the old one was, and a name shorter than three characters becomes just "SMO".
std::string SmoothFileOf(const std::string& file) {
  return file.substr(0, file.size() - std::min<std::size_t>(3, file.size())) + "SMO";
}

// When the measured half fails, the smooth-line file is not opened and the result names the
// measured file.
MapFilesLoad LoadMapFiles(MapModel& m, const std::string& file, Prompter& prompts) {
  const MapFilesLoad measured = LoadMeasuredFile(m, file, prompts);
  if (measured.ErrorCode != 0) return measured;
  return LoadSmoothFile(m, SmoothFileOf(file), prompts);
}

bool SeatReference(MapModel& m, double speed, double beta) {
  // Written as a negation so that a speed that is not a number is refused as well; it also keeps
  // the division by RefSpeed below away from zero.
  if (!(speed > 0)) return false;
  m.RefSpeed = speed;
  m.RefBeta = beta;
  m.RefMassFlow = InterpolateInGrid(m, m.GridMassFlow, m.RefSpeed, m.RefBeta);
  m.RefPressureRatio = InterpolateInGrid(m, m.GridPressureRatio, m.RefSpeed, m.RefBeta);
  // The pressure ratio must be set before this call, which takes it as an argument, and the work
  // below relies on the efficiency stored here.
  SetReferenceEfficiency(m, InterpolateInGrid(m, m.GridEfficiency, m.RefSpeed, m.RefBeta), m.RefPressureRatio);
  if (m.RefMach == 0) m.RefMach = 0.5;  // the reference window's default
  m.RefWork = WorkFromPressureRatio(m, m.RefPressureRatio, m.RefEfficiency);
  // An efficiency of 1 turns the same formula into the isentropic work.
  m.RefIsentropicWork = WorkFromPressureRatio(m, m.RefPressureRatio, 1.0);
  m.RefWorkPerSpeed = m.RefWork / m.RefSpeed;
  return true;
}

}  // namespace cambrel
