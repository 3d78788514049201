// The cycle-deviations picture of plotdump.
#include "diagrams/CycleDeviations.h"
#include "tools/plotdump/Pictures.h"

namespace plotdump {

using namespace cambrel;

void DrawCycleDeviationsPicture(DrawingSurface& canvas, TPlotState& ps, const PageRect& page,
                                const PictureInput& input) {
  // Without a map nothing is drawn and the canvas stays as it was.
  if (!input.Map) return;
  TCycleDeviationsArgs a;
  a.Left = page.Left, a.Top = page.Top, a.Right = page.Right, a.Bottom = page.Bottom;
  // Only variant 2 selects the second kind; every other number, 0 included, falls back to the
  // first.
  a.Kind = input.Variant == 2 ? 2 : 1;
  a.CurrentLine = static_cast<std::uint8_t>(input.Line);
  a.GridMode = input.GridMode;
  a.OnPrinter = input.OnPrinter;
  CycleDeviationsDiagram(canvas, ps, *input.Map, a);
}

}  // namespace plotdump
