// The output window's scaling commands: the manual scaling controls and the
// automatic scaling to a new design pressure ratio.
#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "output/core/AutoScaling.h"
#include "output/core/SynOutLogic.h"

namespace cambrel {

namespace {

int GridLines(const MapModel& m) { return std::clamp<int>(m.NumSpeedLines, 0, MaxLines); }

std::string FactorText(double value, char separator) { return FormatGeneral(value, 5, separator); }

const char* ColumnThreeHeader(ScaledQuantity q) {
  return q == ScaledQuantity::PressureRatio ? "Press Ratio" : "Spec Work";
}

const char* Label4Caption(ScaledQuantity q) {
  return q == ScaledQuantity::PressureRatio ? "Factor on press ratio - 1" : "Factor on spec work";
}

}  // namespace

void SynOutLogic::OfferSaveBeforeScaling() {
  // The second question is asked only when the first is declined.
  if (prompts_.Ask("This will affect all smooth data. Save data first?", Buttons::YesNo) == Answer::Yes ||
      prompts_.Ask("By the map scaling process you can destroy your smooth data. Save data?", Buttons::YesNo) ==
          Answer::Yes)
    SaveSmoothDataBeforeScaling();
}

void SynOutLogic::ShowScalingControls() {
  Scaling.Shown = true;
  // The stream choices belong to pressure-ratio scaling of a map with
  // secondary data: work scaling takes both streams.
  Scaling.StreamChoicesShown = m_->SecondaryDataPresent && Scaling.Quantity == ScaledQuantity::PressureRatio;
}

void SynOutLogic::HideScalingControls() {
  Scaling.Shown = false;
  Scaling.StreamChoicesShown = false;
}

void SynOutLogic::FillScalingTable() {
  Scaling.Header = {"Speed", m_->PropellerMap ? "Advance Ratio" : "Corr Flow", "Efficiency",
                    ColumnThreeHeader(Scaling.Quantity)};
  Scaling.Rows.assign(static_cast<std::size_t>(GridLines(m_)), {});
  for (int i = 1; i <= GridLines(m_); ++i)
    Scaling.Rows[static_cast<std::size_t>(i - 1)] = {FactorText(m_->SpeedValues[i], m_->DecimalSeparator), "1", "1", "1"};
}

void SynOutLogic::Scale1Click() {
  OfferSaveBeforeScaling();
  ShowScalingControls();
  FillScalingTable();
}

void SynOutLogic::RadioGroup1Click() {
  Scaling.Header[3] = ColumnThreeHeader(Scaling.Quantity);
  Scaling.Label4 = Label4Caption(Scaling.Quantity);
  Scaling.StreamChoicesShown = m_->SecondaryDataPresent && Scaling.Quantity == ScaledQuantity::PressureRatio;
}

void SynOutLogic::CopyFactorToColumn(int column) {
  double factor = 1;
  if (!CopyButtonFactor(Scaling.Edits[static_cast<std::size_t>(column)], factor)) {
    prompts_.Message(CopyButtonError(column), MessageKind::Error);
    return;
  }
  for (auto& row : Scaling.Rows) row[static_cast<std::size_t>(column)] = FactorText(factor, m_->DecimalSeparator);
}

void SynOutLogic::Manually1Click() {
  std::vector<std::array<std::string, 3>> factors;
  for (const auto& row : Scaling.Rows) factors.push_back({row[1], row[2], row[3]});
  // A table that lost rows (or gained them) does not fit the map's lines.
  factors.resize(static_cast<std::size_t>(GridLines(m_)));
  MapScaling s;
  const std::string error = ReadScalingFactors(Scaling.Edits[0], factors, s);
  if (!error.empty()) {
    prompts_.Message(error, MessageKind::Error);
    return;
  }
  const bool changes = AnyFactorDiffersFromOne(s, GridLines(m_));
  if (!changes && prompts_.Ask(AllFactorsOneQuestion, Buttons::YesNo) == Answer::Yes) {
    HideScalingControls();
    return;
  }
  s.Quantity = Scaling.Quantity;
  if (m_->SecondaryDataPresent && Scaling.StreamChoicesShown) {
    s.Efficiency = Scaling.EfficiencyStreams;
    s.PressureRatio = Scaling.PressureStreams;
  }
  if (const std::string refusal = ScaleMap(m_, s); !refusal.empty()) {
    prompts_.Message(refusal, MessageKind::Error);
    return;
  }
  for (int i = 1; i <= GridLines(m_) && i <= static_cast<int>(Scaling.Rows.size()); ++i)
    Scaling.Rows[static_cast<std::size_t>(i - 1)][0] = FactorText(m_->SpeedValues[i], m_->DecimalSeparator);
  if (!changes) return;
  prompts_.Message(MapScaledMessage, MessageKind::Information);
  HideScalingControls();
}

double SynOutLogic::AskTargetPressureRatio() {
  // The box cannot be left without a number above 1.01: Cancel keeps its
  // last text, which is read again.
  std::string text;
  const char separator = m_->DecimalSeparator;
  for (;;) {
    prompts_.Input("Input", "The map shall be scaled to the pressure ratio of", text);
    std::string number = text;
    std::replace(number.begin(), number.end(), separator == '.' ? ',' : '.', separator);
    double value = 0;
    if (!ParseNumber(number, value) || !std::isfinite(value)) {
      prompts_.Message(std::string("Enter a number > 1") + separator + "01", MessageKind::Error);
      continue;
    }
    if (value > 1.01) return value;
  }
}

void SynOutLogic::Automatic1Click() {
  HideScalingControls();
  OfferSaveBeforeScaling();
  prompts_.Message("A Map Reference Point is required for automatic scaling", MessageKind::Information);
  if (ShowReferenceWindow() > 0) return;
  axial = prompts_.Ask("Is your map from an axial compressor\r(i.e. not from a radial compressor)", Buttons::YesNo) ==
          Answer::Yes;
  const ScalingCorrelation reference = AutoScaleCorrelation(axial, m_->RefPressureRatio);
  const double target = AskTargetPressureRatio();
  AutoScaleResult scaled = AutoScaleMap(m_, reference, AutoScaleCorrelation(axial, target), target);
  if (!scaled.Ok) {
    prompts_.Message(AutoScaleRefusalMessage(scaled, m_), MessageKind::Error);
    return;
  }
  // The transformed map replaces the user's map, whether it is written or
  // not: the main window drops the data when this window closes.
  *m_ = *scaled.Map;
  Tag = 1;
  SaveScaledMap(m_, scaled.SurgeNode);
}

void SynOutLogic::SaveScaledMap(const MapModel& scaled, const NumberofPoints& surgeNode) {
  m_->SmoothDataMode = false;
  FileBoxRequest request;
  request.Title = "Save As";
  request.DefaultExtension = "MEA";
  request.Filter = "Measured Data|*.MEA|All Files|*.*";
  // The measured-data file's name without its extension, in its folder.
  const std::string& measured = m_->MeasuredFileName;
  const bool named = !measured.empty() && measured != " ";
  request.FileName =
      (named ? measured.substr(0, measured.size() - std::min<std::size_t>(4, measured.size())) : "") + "Scaled";
  SaveAsMeasuredData(request, [&](std::string& error) {
    return ScaledMeasuredDataText(scaled, surgeNode, Menus.Decimal, m_->DecimalSeparator, error);
  });
}

}  // namespace cambrel
