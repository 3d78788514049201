#pragma once
// A value per speed line over speed, as the peak-efficiency pages show it:
// the values as they stand in one colour, the marked line's value shifted
// by a pending change in another, optional stems from the bottom of the
// plot area up to each value, and the arrow over the marked line. The efficiency
// window shows each line's peak efficiency with the shift it previews; a
// window with peaks of its own passes its values, colours and stems, and may
// add a second curve of values over the same speeds.

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "model/MapModel.h"

namespace cambrel {

// One value per speed line 1..NumSpeedLines; a line without a value is left
// out of the curves and stems.
struct LineValues {
  Parameter_Values Value{};
  True_or_false Has{};
};

// The peak efficiency of every grid speed line: the largest GridEfficiency
// among its beta lines whose efficiency is below 1 and whose pressure ratio
// is above 1. A line where no beta line qualifies has none.
LineValues GridPeakEfficiencies(const MapModel& m);

struct PeakOverSpeedArgs {
  TLogFont LogFont;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  LineValues Values;
  // The line the arrow points at and whose value is shown shifted by Shift
  // (0: none).
  int MarkedLine = 0;
  double Shift = 0;
  TColor ValueColour = 0x808080, ShiftedColour = 0xFF0000, StemColour = 0x808080;
  bool Stems = true;
  // The stems end at the shifted value instead of the value as it stands.
  bool StemsToShifted = false;
  // A second curve over the speeds, taken into the automatic y range.
  std::optional<LineValues> Second;
  TColor SecondColour = 0x0000FF;
  std::uint16_t GridMode = 1;
  bool OnPrinter = false;
  std::string Title1 = "Peak Efficiency";
  std::optional<std::string> XTitle, YTitle;  // none: the speed and efficiency axis texts
  // Requested ranges (all 0: automatic); the ranges used are written back.
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  // Written back: the data lines the values and the second curve were drawn
  // as (0: none), for a label that names them.
  int ValuesLine = 0, SecondLine = 0;
};

// Automatic ranges: y over the values, the shifted value and the second
// curve, x from
// N(1) - (N(2) - N(1)) to N(NS) + (N(2) - N(1)) (a single line: 10 % of its
// speed either side).
void PeakOverSpeedDiagram(DrawingSurface& canvas, TPlotState& ps, const MapModel& m, const TAxisTexts& texts,
                          PeakOverSpeedArgs& a);

}  // namespace cambrel
