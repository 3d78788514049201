/*
 * Turns a page rectangle into margins, plot rectangle and text sizes, written to the shared
 * TPlotState and the layer's GDIState for later drawing. The sizes are set first because the
 * bottom margin is computed from them. GDILabelInset and GDIPlotAreaRegion read the origin, pixel
 * counts and LineWidthUnit set here, so they fit a page only once GDIPageLayout has run for it.
 */
#include "drawing/core/GDIPageLayout.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/GDIText.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

void GDIClearPicture(GDIGraphics& g) {
  if (g.Graphics) g.Graphics->Clear(GDIPictureBackground);
}

double GDILabelInset(const TPlotState& ps, const GDIState& gs) {
  return ps.AxisLineWidth * gs.LineWidthUnit / 2 + 1;
}

RectF GDIPlotAreaRegion(const TPlotState& ps, const GDIState& gs) {
  // Device y grows downwards, so subtracting f from Yorigin lifts the bottom edge.
  const double f = ps.AxisLineWidth * gs.LineWidthUnit / 2;
  return {ps.Xorigin + f, static_cast<double>(ps.Yorigin - ps.Ypixels), static_cast<double>(ps.Xorigin + ps.Xpixels),
          ps.Yorigin - f};
}

void GDIPageLayout(GDIGraphics& g, std::int8_t axesCount, double left, double topFactor, double factor, double top,
                   double right, double bottom) {
  TPlotState& ps = g.Plot;
  GDIState& gs = g.State;
  const double h = bottom - top, w = right - left;

  // A 1000 x 700 page gives max(19.25, 15) = 19.25 for titles, then 17.5 for numbers and about
  // 15.2 for small text.
  gs.GDITitleTextSize = std::max(0.0275 * h, 0.015 * w);
  gs.GDINumberTextSize = gs.GDITitleTextSize / 1.1;
  gs.GDISmallTextSize = gs.GDINumberTextSize / 1.15;
  gs.GDICharWidth = gs.GDINumberTextSize / 1.5;
  gs.GDICharHeight = gs.GDINumberTextSize / 1.3;

  const double topMargin = static_cast<double>(Round(h * topFactor));
  // Below the plot the x axis needs its ticks, a row of numbers and its
  // title, each a text cell (1.2 character heights) high; in a low picture
  // the margin grows to hold them, so that the title stays in it.
  const double xAxisRoom = std::ceil(Round(0.005 * w) + 2 + 1.2 * (gs.GDINumberTextSize + gs.GDITitleTextSize));
  // On a page 1000 wide and 300 high the candidates are 30, 30 and 42, so the room for the axis
  // texts decides; at height 700 they are 70, 38.5 and 52, and the tenth of the height does.
  const double bottomMargin =
      std::max({static_cast<double>(Round(0.1 * h)), 2 * gs.GDITitleTextSize, xAxisRoom});
  const double leftMargin = axesCount == 1 ? static_cast<double>(Round(w * factor))
                                           : static_cast<double>(Round(0.065 * w) * axesCount);
  const double rightMargin = static_cast<double>(Round(0.4 * factor * w));

  SetLineWidthUnit(gs, right, left);

  ps.Xpixels = RoundPosition(w - leftMargin - rightMargin);
  ps.Xorigin = RoundPosition(left + leftMargin);
  ps.Ypixels = RoundPosition(h - topMargin - bottomMargin);
  gs.SavedYpixels = ps.Ypixels;
  ps.Yorigin = RoundPosition(bottom - bottomMargin);

  gs.GDITickLength = static_cast<double>(Round(0.005 * w));
  ps.SymbolSize = (gs.Printing ? 0.0008 : 0.001) * std::max(ps.Xpixels, ps.Ypixels);
  ps.PageHeight = RoundPosition(h);
  ps.PageWidth = RoundPosition(w);
  ps.PageArea = {left, top, right, bottom};
  // Cleared before the stamp is written, because GDIWriteString appends the stamp's own boxes to
  // this list.
  ps.TextBoxes.clear();
  if (g.Graphics) g.Graphics->StartPageInk();

  double th = 0, tw = 0;
  const InkTexts stamp(*g.Graphics, TextInk::Stamp);
  // Anchor 13 puts the text's upper left corner at the point, anchor 19 its upper right corner.
  GDIWriteString(g, 13, ps.PageStampDate, gs.GDICharHeight, left, bottom, 0, 0, GDIBlack, th, tw);
  GDIWriteString(g, 19, "Cambrel", gs.GDICharHeight, right, bottom, 0, 0, GDIBlack, th, tw);
}

}  // namespace cambrel
