/*
 * Switches the map between SI and US units by converting the reference work alone and having
 * RecomputeSpecificWork derive the rest. The conversion runs under GuardMapValues, and axis texts,
 * commands and panel 0 follow only when it was done. The US1 and SI1 handlers go through the
 * button handlers, so both ways share one path.
 */
#include "app/UnitConversion.h"

#include <algorithm>

#include "app/CambrelWinLogic.h"
#include "model/DerivedValues.h"
#include "model/MapValueGuard.h"
#include "model/Prompts.h"

namespace cambrel {

void ConvertWorkToUSUnits(MapModel& m) {
  m.UnitsSI = false;
  m.WorkUnitFactor = UsWorkUnitFactor;
  // A reference work of 41840 becomes 10. It has to be converted before the recomputation that
  // builds on it.
  m.RefWork /= UsWorkUnitFactor;
  RecomputeSpecificWork(m);
}

void ConvertWorkToSIUnits(MapModel& m) {
  // The factor still in use is needed here, so it is reset to 1.0 only afterwards.
  m.RefWork *= m.WorkUnitFactor;
  m.UnitsSI = true;
  m.WorkUnitFactor = 1.0;
  RecomputeSpecificWork(m);
}

namespace {

// The switch as an operation on the map; false, with the refusal shown and
// the map as it was, when it would make a possible value impossible.
bool SwitchUnits(CambrelWinLogic& w, void (*convert)(MapModel&)) {
  const GuardedEdit switched = GuardMapValues(w.model, [&] { convert(w.model); });
  if (switched.Refusal)
    w.prompts.Message(RefusalText("The units cannot be changed.", *switched.Refusal, w.model), MessageKind::Error);
  return switched.Done;
}

}  // namespace

void CambrelWinLogic::ConvertToUSBtnClick() {
  // After a refusal the commands and texts keep showing the unit the map still has.
  if (!SwitchUnits(*this, ConvertWorkToUSUnits)) return;
  SetAxisTextsForMap(*axisTexts, model, false);
  commands.Disable(Cmd::ConvertToUSBtn);
  commands.Enable(Cmd::ConvertToSIBtn);
  commands.SetChecked(Cmd::SI1, false);
  commands.SetChecked(Cmd::US1, true);
  status.SetText(0, GetMapKindText(model));
}

void CambrelWinLogic::ConvertToSIBtnClick() {
  if (!SwitchUnits(*this, ConvertWorkToSIUnits)) return;
  SetAxisTextsForMap(*axisTexts, model, false);
  commands.Disable(Cmd::ConvertToSIBtn);
  commands.Enable(Cmd::ConvertToUSBtn);
  commands.SetChecked(Cmd::SI1, true);
  commands.SetChecked(Cmd::US1, false);
  status.SetText(0, GetMapKindText(model));
}

void CambrelWinLogic::US1Click() {
  // Without this test a map already in US units would have its reference work divided by 4184 a
  // second time.
  if (model->UnitsSI) ConvertToUSBtnClick();
}

void CambrelWinLogic::SI1Click() {
  if (!model->UnitsSI) ConvertToSIBtnClick();
}

}  // namespace cambrel
