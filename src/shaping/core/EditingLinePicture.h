#pragma once
// What the smoothing windows' editing pictures share: the edited line with
// its neighbours as the speed-line editor shows it, and where the picture put
// the line's grid points for the drag that follows. Each picture adds what is
// its own (its view or task, the shape of speed line 0, flatness).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"

namespace cambrel {

struct EditingLineArgs {
  std::uint8_t Line = 1, First = 1, Last = 1;
  double Zoom = 1.0;
  bool ShowInterpolatedLine = false;
  TLogFont Font;
  int Width = 0, Height = 0;  // of the paint box
};

// Where the current line's grid points were drawn (1..GridPointsPerLine).
struct EditingLinePoints {
  std::array<std::int32_t, 61> ScreenX{}, ScreenY{};
};

// The symbol legends of the lines an editing picture shows, noted as the
// lines are drawn and written last, where nothing drawn lies: the edited
// line's at the top, its neighbours' below it.
class LineSymbolLegends {
 public:
  // `neighbour` counts the neighbours noted before (0 for the edited line).
  void Note(const TPlotState& ps, bool edited, int neighbour, TColor fill, std::uint8_t symbol, std::string text);
  void Draw(DrawingSurface& canvas, TPlotState& ps, const TLogFont& font) const;

 private:
  struct Legend {
    TColor fill;
    std::uint8_t symbol;
    double y;
    std::string text;
  };
  std::vector<Legend> legends_;
};

}  // namespace cambrel
