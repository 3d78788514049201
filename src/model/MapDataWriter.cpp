#include "model/MapDataWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/ReadBackValue.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Every number of a map file: 13 characters, a decimal point unless a decimal
// pass makes it a comma.
std::string Field(float value, char point) { return FormatNumber12(13, point, value); }

std::string EfficiencyField(float value, char point) {
  if (IsMissingEfficiency(value)) return std::string(12, ' ') + "*";
  return Field(value, point);
}

// Notes the first value of a line or point that no reader takes back.
class FaultCheck {
 public:
  void Check(float value, const char* quantity, int line, int point) {
    if (!fault_ && !std::isfinite(value)) fault_ = WriteFault{quantity, line, point};
  }
  void CheckEfficiency(float value, const char* quantity, int line, int point) {
    if (!IsMissingEfficiency(value)) Check(value, quantity, line, point);
  }
  void CheckWritable(float value, const char* quantity, int line, int point = 0) {
    if (!fault_ && !IsWritableValue(value)) fault_ = UnwritableFault(value, quantity, line, point);
  }
  const WriteFault& Fault() const { return fault_; }

 private:
  WriteFault fault_;
};

// A measured line without points keeps its header, so that the file reads
// back with the lines it was written from; a grid line without points is no
// smooth line.
bool IsWritten(const MapModel& m, bool smoothMode, int line, const NumberofPoints& points) {
  return smoothMode ? points[line] > 0 : !m.SpeedLineInterpolated[line];
}

}  // namespace

WriteFault WriteMapFile(const MapModel& m, bool SmoothMode, std::uint8_t MapType, std::uint8_t LineCount,
                  const Parameter_Values& Speeds, const NumberofPoints& Points, const NumberofPoints& ThirdColumn,
                  const TMapMatrix& PressureRatio, const TMapMatrix& Flow, const TMapMatrix& Efficiency,
                  const TMapMatrix& PressureRatio2, const TMapMatrix& Efficiency2, const TMapMatrix& BypassRatio,
                  bool Relativized, std::vector<std::string>& Lines, const DecimalMarks& Marks) {
  const char point = Marks.Of('.');
  const int lineCount = std::min<int>(LineCount, MaxLines);
  Lines.push_back(std::to_string(MapType) + " " + m.MapTitle.substr(0, 66));

  // Type 21 files hold a propeller's pressure ratios in their work form
  // 200 (PR^GasExponent - 1), as the reader takes them; converted in a copy,
  // each into the value the reader turns back into the pressure ratio.
  std::unique_ptr<TMapMatrix> workForm;
  if (MapType == 21) {
    workForm = std::make_unique<TMapMatrix>(PressureRatio);
    ConvertPressureRatioToWork(m, Points, *workForm);
    auto readBack = [&m](float written) {
      return static_cast<float>(RaisedPressureRatio(PropellerPressureRatioOfColumn(m, NumberOfField(written))));
    };
    for (int l = 1; l <= lineCount; ++l)
      for (int p = 1; p <= std::min<int>(Points[l], MaxPoints); ++p)
        (*workForm)[l][p] = ValueReadingBackAs(PressureRatio[l][p], (*workForm)[l][p], true, readBack);
  }
  const TMapMatrix& pressureRatioColumn = workForm ? *workForm : PressureRatio;

  if (SmoothMode) {
    const char sep = Marks.Of(m.DecimalSeparator);
    Lines.push_back("RefSpeed=" + FormatFixed(m.RefSpeed, 7, 7, sep) + " RefBeta=" + FormatFixed(m.RefBeta, 7, 7, sep));
    Lines.push_back("RefMach=" + FormatFixed(m.RefMach, 7, 7, sep) + " RefPsi=" + FormatFixed(m.RefFlowCoeff, 7, 7, sep) +
                    " RefPhi=" + FormatFixed(m.RefWorkCoeff, 7, 7, sep));
  }

  // The count names the line blocks that follow, so that the reader finds
  // exactly as many as announced.
  int written = 0;
  for (int l = 1; l <= lineCount; ++l) written += IsWritten(m, SmoothMode, l, Points);
  Lines.push_back(std::to_string(written) + (Relativized ? " Relativized Map" : " Non-Relativized Map"));

  FaultCheck check;
  for (int l = 1; l <= lineCount; ++l) {
    if (!IsWritten(m, SmoothMode, l, Points)) continue;
    check.Check(Speeds[l], "Speed", l, 0);
    std::string header = Field(Speeds[l], point) + "   " + std::to_string(Points[l]) + "   " + std::to_string(ThirdColumn[l]);
    if (m.SpeedLineInterpolated[l]) header += "   interpolated";
    Lines.push_back(header);
    const int points = std::min<int>(Points[l], MaxPoints);
    for (int p = 1; p <= points; ++p) {
      check.Check(pressureRatioColumn[l][p], "Pressure Ratio", l, p);
      check.Check(Flow[l][p], "Mass Flow", l, p);
      check.CheckEfficiency(Efficiency[l][p], "Efficiency", l, p);
      if (m.SecondaryDataPresent) {
        check.Check(PressureRatio2[l][p], "Second Pressure Ratio", l, p);
        // The file has a word for a missing efficiency in its first column
        // only: written as a number, the mark would read back as one.
        check.CheckWritable(Efficiency2[l][p], "Second Efficiency", l, p);
        check.Check(BypassRatio[l][p], "Bypass Ratio", l, p);
      } else if (MapType == 33) {
        check.CheckWritable(Efficiency2[l][p], "Core Efficiency", l, p);
      }
      std::string line = Field(pressureRatioColumn[l][p], point) + " " + Field(Flow[l][p], point) + " " +
                         EfficiencyField(Efficiency[l][p], point);
      if (m.SecondaryDataPresent)
        line += ' ' + Field(PressureRatio2[l][p], point) + ' ' + Field(Efficiency2[l][p], point) + ' ' +
                Field(BypassRatio[l][p], point);
      else if (MapType == 33)
        line += ' ' + Field(Efficiency2[l][p], point);
      Lines.push_back(line);
    }
  }
  return check.Fault();
}

WriteFault WriteMeasuredMapFile(const MapModel& m, bool Relativized, std::vector<std::string>& Lines) {
  return WriteMapFile(m, false, m.MapTypeIndicator, m.NumSpeedLines, m.SpeedValues, m.PointsPerSpeedLine, m.SurgePointIndex,
               m.MeasuredPressureRatio, m.MeasuredMassFlow, m.MeasuredEfficiency, m.MeasuredPressureRatio2, m.MeasuredEfficiency2,
               m.MeasuredBypassRatio, Relativized, Lines);
}

WriteFault WriteSurgeLineSection(const MapModel& m, std::vector<std::string>& Lines, const DecimalMarks& Marks) {
  const char point = Marks.Of('.');
  Lines.push_back("Surge Line");
  const int lineCount = std::min<int>(m.NumSpeedLines, MaxLines);
  FaultCheck check;
  for (int i = 1; i <= lineCount; ++i) {
    check.CheckWritable(m.SurgePressureRatio[i], "Surge Pressure Ratio", i);
    check.CheckWritable(m.SurgeFlow[i], "Surge Mass Flow", i);
    check.CheckWritable(m.SurgeEfficiency[i], "Surge Efficiency", i);
    if (m.SecondaryDataPresent) {
      check.CheckWritable(m.SurgePressureRatio2[i], "Second Surge Pressure Ratio", i);
      check.CheckWritable(m.SurgeEfficiency2[i], "Second Surge Efficiency", i);
    }
    std::string line = Field(m.GridSpeedValues[i], point) + " " + Field(m.SurgePressureRatio[i], point) + " " +
                       Field(m.SurgeFlow[i], point) + " " + Field(m.SurgeEfficiency[i], point);
    if (m.SecondaryDataPresent)
      line += ' ' + Field(m.SurgePressureRatio2[i], point) + ' ' + Field(m.SurgeEfficiency2[i], point);
    Lines.push_back(line);
  }
  return check.Fault();
}

}  // namespace cambrel
