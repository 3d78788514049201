#include "app/UnitConversion.h"

#include <algorithm>

#include "app/CambrelWinLogic.h"
#include "model/Prompts.h"

namespace cambrel {

namespace {

// Every specific-work value of the map through convert, the torques after it.
template <class Convert>
void ConvertWork(MapModel& m, Convert convert) {
  m.RefWork = convert(m.RefWork);
  auto work = [&](float& w) {
    // A missing value stays the mark.
    if (!IsMissingEfficiency(w)) w = static_cast<float>(convert(w));
  };
  auto torque = [](float& t, float w, double speed) {
    if (speed != 0 && !IsMissingEfficiency(w)) t = static_cast<float>(w / speed);
  };
  const int lines = std::min<int>(m.NumSpeedLines, MaxLines);
  const int betaLines = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= lines; ++i) {
    const double speed = m.SpeedValues[i];
    const int points = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= points; ++j) {
      work(m.MeasuredSpecificWork[i][j]);
      work(m.MeasuredSpecificWork2[i][j]);
      torque(m.MeasuredTorque[i][j], m.MeasuredSpecificWork[i][j], speed);
      torque(m.MeasuredTorque2[i][j], m.MeasuredSpecificWork2[i][j], speed);
    }
    // The grid's torque is per measured speed value too.
    for (int k = 1; k <= betaLines; ++k) {
      work(m.GridSpecificWork[i][k]);
      work(m.GridSpecificWork2[i][k]);
      torque(m.GridTorque[i][k], m.GridSpecificWork[i][k], speed);
      torque(m.GridTorque2[i][k], m.GridSpecificWork2[i][k], speed);
    }
    work(m.SurgeWork[i]);
    work(m.SurgeWork2[i]);
  }
}

}  // namespace

void ConvertWorkToUSUnits(MapModel& m) {
  m.UnitsSI = false;
  m.WorkUnitFactor = UsWorkUnitFactor;
  ConvertWork(m, [](double w) { return w / UsWorkUnitFactor; });
}

void ConvertWorkToSIUnits(MapModel& m) {
  const double factor = m.WorkUnitFactor;
  ConvertWork(m, [factor](double w) { return w * factor; });
  m.UnitsSI = true;
  m.WorkUnitFactor = 1.0;
}

void CambrelWinLogic::ConvertToUSBtnClick() {
  ConvertWorkToUSUnits(model);
  SetAxisTextsForMap(*axisTexts, model, false);
  commands.Disable(Cmd::ConvertToUSBtn);
  commands.Enable(Cmd::ConvertToSIBtn);
  commands.SetChecked(Cmd::SI1, false);
  commands.SetChecked(Cmd::US1, true);
  status.SetText(0, GetMapKindText(model));
}

void CambrelWinLogic::ConvertToSIBtnClick() {
  ConvertWorkToSIUnits(model);
  SetAxisTextsForMap(*axisTexts, model, false);
  commands.Disable(Cmd::ConvertToSIBtn);
  commands.Enable(Cmd::ConvertToUSBtn);
  commands.SetChecked(Cmd::SI1, true);
  commands.SetChecked(Cmd::US1, false);
  status.SetText(0, GetMapKindText(model));
}

void CambrelWinLogic::US1Click() {
  if (model.UnitsSI) ConvertToUSBtnClick();
}

void CambrelWinLogic::SI1Click() {
  if (!model.UnitsSI) ConvertToSIBtnClick();
}

}  // namespace cambrel
