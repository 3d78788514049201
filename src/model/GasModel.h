#pragma once
// Start values of the gas model and the quantities derived from its inputs.

#include "model/MapModel.h"

namespace cambrel {

// Real air at 288.15 K in SI units, as the program starts; not a propeller map.
void SetDefaultGasModel(MapModel& m);

// GasExponent and GasCp from GasGamma and GasR; InletEnthalpy and
// InletEntropyFunction from InletTemperature. False when a result is not
// finite (GasGamma 0 or 1); the fields are written either way.
bool UpdateGasModelDerived(TGasModel& gas);

}  // namespace cambrel
