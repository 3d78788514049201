#include "model/PossibleValues.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"

namespace cambrel {

bool PossibleFlow(double w) { return std::isfinite(w) && w > 0; }
bool PossiblePressureRatio(double pr) { return std::isfinite(pr) && pr > 0; }
bool PossibleEfficiency(double eff) { return IsMissingEfficiency(eff) || (std::isfinite(eff) && eff > 0 && eff <= 1); }

bool PossibleValue(MapQuantity q, double v) {
  switch (q) {
    case MapQuantity::Flow: return PossibleFlow(v);
    case MapQuantity::PressureRatio:
    case MapQuantity::PressureRatio2: return PossiblePressureRatio(v);
    case MapQuantity::Efficiency:
    case MapQuantity::Efficiency2:
    case MapQuantity::CoreEfficiency: return PossibleEfficiency(v);
    case MapQuantity::SpecificWork:
    case MapQuantity::Torque:
    case MapQuantity::SpecificWork2:
    case MapQuantity::Torque2: return std::isfinite(v);
  }
  return false;
}

const char* MapQuantityName(MapQuantity q, bool propeller) {
  switch (q) {
    case MapQuantity::Flow: return propeller ? "advance ratio" : "flow";
    case MapQuantity::PressureRatio: return propeller ? "power coefficient" : "pressure ratio";
    case MapQuantity::Efficiency: return "efficiency";
    case MapQuantity::PressureRatio2: return "secondary pressure ratio";
    case MapQuantity::Efficiency2: return "secondary efficiency";
    case MapQuantity::CoreEfficiency: return "core efficiency";
    case MapQuantity::SpecificWork: return "specific work";
    case MapQuantity::Torque: return "torque";
    case MapQuantity::SpecificWork2: return "secondary specific work";
    case MapQuantity::Torque2: return "secondary torque";
  }
  return "";
}

std::optional<ImpossibleValue> FirstNodeMadeImpossible(MapQuantity q, const TMapMatrix& source,
                                                       const TMapMatrix& result, int lines, int columns) {
  lines = std::clamp(lines, 0, MaxLines);
  columns = std::clamp(columns, 0, MaxPoints);
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= columns; ++j)
      if (PossibleValue(q, source[i][j]) && !PossibleValue(q, result[i][j])) return ImpossibleValue{i, j, q, result[i][j]};
  return std::nullopt;
}

std::optional<ImpossibleValue> FirstGridValueMadeImpossible(const TBetaGrid& before, const TBetaGrid& after,
                                                            int lines, bool secondStream) {
  const int nb = after.NumBetaLines;
  struct Pair {
    MapQuantity q;
    const TMapMatrix TBetaGrid::*matrix;
  };
  static constexpr Pair first[] = {{MapQuantity::Flow, &TBetaGrid::GridMassFlow},
                                   {MapQuantity::PressureRatio, &TBetaGrid::GridPressureRatio},
                                   {MapQuantity::Efficiency, &TBetaGrid::GridEfficiency}};
  static constexpr Pair second[] = {{MapQuantity::PressureRatio2, &TBetaGrid::GridPressureRatio2},
                                    {MapQuantity::Efficiency2, &TBetaGrid::GridEfficiency2}};
  for (const Pair& p : first)
    if (auto v = FirstNodeMadeImpossible(p.q, before.*p.matrix, after.*p.matrix, lines, nb)) return v;
  if (secondStream)
    for (const Pair& p : second)
      if (auto v = FirstNodeMadeImpossible(p.q, before.*p.matrix, after.*p.matrix, lines, nb)) return v;
  return std::nullopt;
}

std::optional<ImpossibleValue> FirstSurgeValueMadeImpossible(const TSurgeLine& before, const TSurgeLine& after,
                                                             int lines, bool secondStream) {
  struct Pair {
    MapQuantity q;
    const Parameter_Values TSurgeLine::*values;
  };
  static constexpr Pair pairs[] = {{MapQuantity::Flow, &TSurgeLine::SurgeFlow},
                                   {MapQuantity::PressureRatio, &TSurgeLine::SurgePressureRatio},
                                   {MapQuantity::Efficiency, &TSurgeLine::SurgeEfficiency},
                                   {MapQuantity::PressureRatio2, &TSurgeLine::SurgePressureRatio2},
                                   {MapQuantity::Efficiency2, &TSurgeLine::SurgeEfficiency2}};
  lines = std::clamp(lines, 0, MaxLines);
  for (const Pair& p : pairs) {
    if (!secondStream && (p.q == MapQuantity::PressureRatio2 || p.q == MapQuantity::Efficiency2)) continue;
    for (int i = 1; i <= lines; ++i)
      if (PossibleValue(p.q, (before.*p.values)[i]) && !PossibleValue(p.q, (after.*p.values)[i]))
        return ImpossibleValue{i, 0, p.q, (after.*p.values)[i]};
  }
  return std::nullopt;
}

std::string DescribeImpossibleValue(const ImpossibleValue& v, double speed, const TMeasuredMap& m) {
  const char* kind = !m.PropellerMap ? "Speed line " : m.AdvanceRatioLines ? "Advance ratio line " : "Pitch line ";
  std::string text = kind + FormatGeneral(speed, 6, '.');
  if (v.BetaLine > 0) text += ", beta line " + std::to_string(v.BetaLine);
  else text += ", surge point";
  text += ": the ";
  text += MapQuantityName(v.Quantity, m.PropellerMap);
  if (std::isnan(v.Value)) text += " would not be a number";
  else if (std::isinf(v.Value)) text += v.Value > 0 ? " would be infinite" : " would be minus infinite";
  else text += " would be " + FormatGeneral(v.Value, 6, '.');
  return text;
}

}  // namespace cambrel
