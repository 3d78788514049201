// The data-file commands of the main window: reading and saving measured data,
// smooth lines and cycle data, the data-entry commands, the unit switch, the
// recent files and the automatic load at start. Not built yet: each handler is
// wired to its menu item and tool button and does nothing.

#include "app/CambrelWinLogic.h"

namespace cambrel {

void CambrelWinLogic::isentropicEfficiency1Click() {}
void CambrelWinLogic::polytropicEfficiency1Click() {}
void CambrelWinLogic::MeasuredSmoothData1Click() {}
void CambrelWinLogic::CyclanAsmeasureddataClick() {}
void CambrelWinLogic::SynAsMeasuredDataClick() {}
void CambrelWinLogic::ReadSmoothLinesClick() {}
void CambrelWinLogic::MeasuredPropDataClick() {}
void CambrelWinLogic::CycleData1Click() {}
void CambrelWinLogic::Measured1Click() {}
void CambrelWinLogic::SmoothData1Click() {}
void CambrelWinLogic::NewMeasuredDataClick() {}
void CambrelWinLogic::NewCycleDataClick() {}
void CambrelWinLogic::EditMeasuredDataClick() {}
void CambrelWinLogic::EditCycleDataClick() {}
void CambrelWinLogic::SI1Click() {}
void CambrelWinLogic::US1Click() {}
void CambrelWinLogic::ConvertToUSBtnClick() {}
void CambrelWinLogic::ConvertToSIBtnClick() {}
void CambrelWinLogic::OpenHistoryFile(std::size_t) {}
void CambrelWinLogic::AutomaticLoad() {}
void CambrelWinLogic::SaveMeasuredData(const std::string&) {}

}  // namespace cambrel
