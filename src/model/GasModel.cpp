/*
 * Sets the start values of a gas model and derives from its inputs the quantities that depend on
 * them.
 */
#include "model/GasModel.h"

#include <cmath>

#include "model/AirProperties.h"

namespace cambrel {

void SetDefaultGasModel(MapModel& m) {
  m.InletTemperature = 288.15;
  m.GasR = 287.0;
  m.GasGamma = 1.4;
  UpdateGasModelDerived(m);
  m.IdealGasMode = false;
  m.PropellerMap = false;
  m.UnitsSI = true;
  m.WorkUnitFactor = 1.0;
}

bool UpdateGasModelDerived(TGasModel& gas) {
  gas.GasExponent = (gas.GasGamma - 1.0) / gas.GasGamma;
  // With GasGamma 1.4 and GasR 287 the exponent is about 0.2857 and GasCp is 3.5 * 287 = 1004.5.
  gas.GasCp = gas.GasGamma / (gas.GasGamma - 1.0) * gas.GasR;
  gas.InletEnthalpy = AirEnthalpy(gas.InletTemperature);
  gas.InletEntropyFunction = AirEntropyFunction(gas.InletTemperature);
  return std::isfinite(gas.GasExponent) && std::isfinite(gas.GasCp) && std::isfinite(gas.InletEnthalpy) &&
         std::isfinite(gas.InletEntropyFunction);
}

}  // namespace cambrel
