#pragma once
// The shared map model: everything the program knows about the map being worked
// on. One MapModel is created at start (on the heap: it is about half a
// megabyte) and handed by reference to every routine and window; there are no
// mutable globals, so every test starts from a fresh model.
//
// The groups below are plain aggregates; MapModel derives from all of them so
// that a variable is reached by its own name (model.NumSpeedLines) while a
// routine that needs only one group can take just that group.
//
// Texts: map titles, file names and the axis titles are Windows-1252 bytes.

#include <memory>
#include <string>
#include <vector>

#include "model/MapTypes.h"
#include "model/TextLines.h"

namespace cambrel {

// The measured data as read or edited. Measured lines and grid lines share one
// line numbering.
struct TMeasuredMap {
  std::uint8_t NumSpeedLines = 0;
  std::uint8_t FileLineCount = 0;  // lines as read from the file, before edits
  NumberofPoints PointsPerSpeedLine{};
  NumberofPoints SurgePointIndex{};  // 0 = no surge point on the line
  Parameter_Values SpeedValues{};    // propeller: pitch or advance ratio
  Parameter_Values FileSpeedValues{};
  True_or_false SpeedLineInterpolated{};
  True_or_false FileLineInterpolated{};
  TextArray LineLabels;
  std::string MapTitle;
  std::uint8_t MapTypeIndicator = 0;
  bool SecondaryDataPresent = false;
  bool BypassRatioGiven = false;
  bool PolytropicInput = false;
  bool RelativizedMap = false;
  bool PressureRatioQuotientInput = false;
  bool PropellerMap = false;
  bool AdvanceRatioLines = false;
  bool MeasuredDataPresent = false;
  bool SmoothDataMode = false;  // false: measured data, true: smooth lines

  TMapMatrix MeasuredMassFlow{};  // propeller: advance ratio
  TMapMatrix MeasuredEfficiency{};
  TMapMatrix MeasuredPressureRatio{};  // propeller: power coefficient
  TMapMatrix MeasuredSpecificWork{};
  TMapMatrix MeasuredTorque{};
  TMapMatrix MeasuredMach{};
  TMapMatrix MeasuredPressureRatio2{};
  TMapMatrix MeasuredEfficiency2{};
  TMapMatrix MeasuredSpecificWork2{};
  TMapMatrix MeasuredTorque2{};
  TMapMatrix MeasuredBypassRatio{};
  TMapMatrix MeasuredBeta{};
};

// The beta-line grid and the smoothed map on it, [speed line][beta line].
struct TBetaGrid {
  std::uint8_t NumBetaLines = 0;
  Parameter_Values BetaValues{};  // (j-1)/(NumBetaLines-1)
  NumberofPoints GridPointsPerLine{};
  Parameter_Values GridSpeedValues{};
  NumberofPoints GridSurgePointIndex{};  // as read from a smooth-line file
  BetaParabolas BetaLineParabola{};
  NumberofPoints ConstFlowPoints{};
  bool SmoothDataPresent = false;
  bool GridChanged = false;
  bool SurgeLineGiven = false;
  bool SurgeTableGiven = false;
  bool SurgeLineChecked = false;
  bool CoreEffTablePresent = false;
  Parameter_Values PeakEfficiencyOfLine{};
  Parameter_Values PeakEfficiencyBeta{};
  // True when the grid row of speed line i was built from its measured points
  // in the last grid build (also called "line intersected").
  True_or_false GridLineBuilt{};
  // Per line: flow and pressure ratio of the peak-efficiency line.
  Parameter_Values MapLineArrayA{};
  Parameter_Values MapLineArrayB{};
  // Per line, of the core-stream efficiency window: each line's overall peak
  // efficiency and the apex of its core-efficiency parabola.
  Parameter_Values OverallPeakEfficiency{};
  Parameter_Values CorePeakEfficiency{};

  TMapMatrix GridMassFlow{};
  TMapMatrix GridEfficiency{};
  TMapMatrix GridPressureRatio{};
  TMapMatrix GridSpecificWork{};
  TMapMatrix GridTorque{};
  TMapMatrix GridMach{};
  TMapMatrix GridBypassRatio{};
  TMapMatrix GridPressureRatio2{};
  TMapMatrix GridEfficiency2{};  // core-stream efficiency for maps without secondary data
  TMapMatrix GridSpecificWork2{};
  TMapMatrix GridTorque2{};
};

// Surge points given by the data, and the surge line on the grid; one value per
// speed line.
struct TSurgeLine {
  Parameter_Values SurgePointFlow{};
  Parameter_Values SurgePointPressureRatio{};
  Parameter_Values SurgePointPressureRatio2{};  // second pressure ratio at the surge point
  Parameter_Values SurgePointMach{};
  Parameter_Values SurgeFlow{};
  Parameter_Values SurgePressureRatio{};  // -1: the last map file gave no surge point
  Parameter_Values SurgeMach{};
  Parameter_Values SurgeEfficiency{};
  Parameter_Values SurgeWork{};
  Parameter_Values SurgePressureRatio2{};
  Parameter_Values SurgeEfficiency2{};
  Parameter_Values SurgeWork2{};
  Parameter_Values SurgeBeta{};
};

struct TReferencePoint {
  double RefSpeed = 0;  // 0: the reference point is not yet defined
  double RefBeta = 0;
  double RefMassFlow = 0;
  double RefPressureRatio = 0;
  double RefEfficiency = 0;  // isentropic
  double RefPolytropicEfficiency = 0;
  double RefWork = 0;
  double RefIsentropicWork = 0;
  double RefWorkPerSpeed = 0;
  double RefMach = 0;
  double RefFlowCoeff = 0;
  double RefWorkCoeff = 0;
  // Grid nodes locked around a frozen reference point; 0 = none.
  std::uint8_t RefLockLine1 = 0, RefLockLine2 = 0;
  std::uint8_t RefLockBeta1 = 0, RefLockBeta2 = 0, RefLockBeta3 = 0, RefLockBeta4 = 0;
  bool ReferenceFrozen = false;
  bool ShowReferencePoint = false;
  bool RelativizedOutput = false;
  bool RelativizedInput = false;
  bool AutoReferenceSelection = false;
  bool RefValuesComputed = false;
  TColor ReferenceMarkerColor = 0;
  std::uint8_t MaxFlowLine = 0, MaxFlowPoint = 0;
};

// Design values that turn a relativized map into absolute values.
struct TDesignPoint {
  double DesignPressureRatio = 0;
  double DesignMassFlow = 0;
  double DesignPolytropicEfficiency = 0;
  double DesignEfficiency = 0;
  double DesignSpeed = 0;
};

struct TGasModel {
  bool UnitsSI = true;
  bool IdealGasMode = false;
  double GasGamma = 0;
  double GasR = 0;  // J/(kg K)
  double GasCp = 0;  // GasGamma/(GasGamma-1) * GasR
  double GasExponent = 0;  // (GasGamma-1)/GasGamma
  double InletTemperature = 0;  // K
  double InletEnthalpy = 0;  // AirEnthalpy(T1)
  double InletEntropyFunction = 0;  // AirEntropyFunction(T1)
  double WorkUnitFactor = 0;  // 1.0 in SI, 4184.0 in US units
};

struct TCycleData {
  bool CycleDataPresent = false;
  std::uint8_t CyclePointCount = 0;
  Parameter_Values CyclePressureRatio{};
  Parameter_Values CycleMassFlow{};
  Parameter_Values CycleEfficiency{};
  Parameter_Values CycleSpeed{};
  Parameter_Values CycleBeta{};
  TextArray CyclePointNames;
  std::string CycleTitle;
  bool CycleDataMode = false;  // the data editor works on cycle points
};

struct TSmoothingSession {
  std::uint8_t CurrentSpeedLine = 0;
  std::uint8_t EditLine = 0;
  // The mass-flow window takes its snapshot and initialises itself at its next
  // activation (its "first activation" flag).
  bool TakeFlowSnapshot = false;
  bool EffDefFirstActivation = false;
  bool CoreEffFirstActivation = false;
  bool SwitchingSmoothWindows = false;
  bool MassFlowDefActive = false;
  // What the mass-flow and efficiency windows ask of each other: the
  // efficiency window, closing, has the mass-flow window's speed page start
  // again from the line's speed; the mass-flow window, before it shows the
  // efficiency window, has its speed-line picture choose its own ranges.
  bool InitializeSpeedMod = true;
  bool EffDefAutoScaling = false;
  DoubleArray61 FitX{};
  DoubleArray61 FitY{};
  DoubleArray61 FitCoefficients{};
  std::int32_t FitOrder = 0;
  // The line the last smoothing worked on and its rows of every grid matrix a
  // smoothing may write, as they were before it: what Undo puts back.
  // FitUndoLine 0: nothing to undo.
  std::uint8_t FitUndoLine = 0;
  std::array<Parameter_Values, 11> FitUndoRows{};

  TMapMatrix FlowDeviation{};  // per cent, per measured point
  TMapMatrix EfficiencyDeviation{};
  TMapMatrix SnapshotFlow{};
  TMapMatrix SnapshotEfficiency{};
};

// Codes left in LastErrorCode by the readers (besides the 1-based number of a
// faulty line).
enum ReadErrorCode : std::int32_t {
  ReadOk = 0,
  ReadEmptyFile = 1,
  ReadUnexpectedFailure = 99,
  ReadDuplicateSpeed = 777,
  ReadTableMissing = 8000,
  ReadCannotOpen = 9999,
};

struct TAppState {
  std::string ProgramDir, DataDir, TempPath;
  std::string LastFileName, MeasuredFileName, SmoothFileName, BitmapFileName;
  std::string ModifiedMarker;
  std::string CompileDate;
  double ProgramVersion = 0;
  TextLines ErrorFileLines;  // the file last read, for the text editor when it failed
  bool AutoStartFile = false;
  bool FormsInitializing = false;
  bool ProgramClosing = false;
  std::int32_t LastErrorCode = 0;  // the shared error cell
  char DecimalSeparator = '.';  // of the system's number format, '.' or ','; the windows set it
};

struct TMapCharacteristics {
  double RelFlowPerSpeedAt50W = 0;
  double FlowRangeAt80N = 0;
  double RelPressureRiseAt50W = 0;
  double RelIsentropicWorkAt80N = 0;
  double ReferenceFlowPerSpeed = 0;
  double RefCircleFactor = 0;
  // The reference pressure ratio the values were computed with: the model's,
  // or the picture's own choice while the model has no reference point.
  double ReferencePressureRatio = 0;
};

// Settings of the pictures that the model's own routines touch.
struct PictureSettings {
  TColor SymbolFillColor = 0;
};

struct TOutputWork {
  TMapMatrix PropTableA{};
  TMapMatrix PropTableB{};
  // Intersection of straight, non-parallel beta limit lines, computed before
  // FORTRAN tables are written.
  double BetaIntersectionFlow = 0;
  double BetaIntersectionPressureRatio = 0;
};

// The Reynolds correction written into the cycle program's map file; 0 until
// the Reynolds dialog is first confirmed.
struct TReynoldsCorrection {
  double ReynoldsLowRNI = 0;
  double ReynoldsLowFactor = 0;
  double ReynoldsHighRNI = 0;
  double ReynoldsHighFactor = 0;
};

// Numbers of the output tables in the numbered table format, set by the
// table-number dialog; TableNumbers[1..16] follow the dialog's rows.
struct TTableNumbers {
  std::int32_t TableVersionNumber = 0;
  std::array<std::int32_t, 17> TableNumbers{};
};

struct TSpecialPlot {
  all_cp_val CompiledFormulas{};
  formulas FormulaTexts{};
};

// The parts of the model, each named once. MapValueParts hold the map and
// what the commands set up around it: what an operation may change, and what
// a refused one puts back. ProgramParts hold the program's state (file
// names, the shared error cell), which stays. What a picture finds out when
// it is drawn is the picture's own and never part of the model.
template <class... Parts>
struct ModelParts {};
using MapValueParts = ModelParts<TMeasuredMap, TBetaGrid, TSurgeLine, TReferencePoint, TDesignPoint, TGasModel,
                                 TCycleData, TSmoothingSession, TMapCharacteristics, PictureSettings, TOutputWork,
                                 TReynoldsCorrection, TTableNumbers, TSpecialPlot>;
using ProgramParts = ModelParts<TAppState>;

template <class Map, class Program>
struct AllModelParts;
template <class... Map, class... Program>
struct AllModelParts<ModelParts<Map...>, ModelParts<Program...>> : Map..., Program... {};

struct MapModel : AllModelParts<MapValueParts, ProgramParts> {
  // The start values of the program (before any window exists).
  MapModel();
};

// Copies the parts `parts` names from one model into another.
template <class... Parts>
void CopyParts(MapModel& to, const MapModel& from, ModelParts<Parts...>) {
  ((static_cast<Parts&>(to) = static_cast<const Parts&>(from)), ...);
}

// A fresh model with its start values, on the heap.
std::unique_ptr<MapModel> NewMapModel();

// Resets the measured map, the measured surge points, the reference values, the
// design point and the cycle points.
void ClearMeasuredData(MapModel& m);
// Resets the smoothed map on the grid and the interpolation flags. Row 0 (the
// zero-speed line) is cleared too.
void ClearGridData(MapModel& m);
// Removes the cycle points; the cycle title and the cycle betas stay.
void ClearCycleData(TCycleData& c);
// SurgeLineGiven from the measured surge-point indices and the surge table.
void UpdateSurgeLineGiven(MapModel& m);

}  // namespace cambrel
