/*
 * Draws the selected picture of the collection and reports what the window needs afterwards.
 * DrawPicture looks up the table row, whose layer decides between the plain canvas, the contour
 * maps and the anti-aliased layer. The chosen path turns row and settings into a request, passes
 * it to DrawMapPicture and copies the report into PictureDrawn. The settings arrive const, but
 * their mutable members carry state from one drawing to the next. Axis texts and plot state are
 * shared through the target, so captions are read after a relative view is made, and the pick grid
 * is filled after the drawing.
 */
#include "output/core/PlotFormPictures.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "diagrams/MeanMap.h"
#include "drawing/core/GDITransforms.h"
#include "model/MapViews.h"
#include "model/Rounding.h"
#include "model/Thermodynamics.h"
#include "output/core/TableOutput.h"

namespace cambrel {

namespace {

bool Has(const CollectionPicture& row, CollectionOption option) { return (row.Options & option) != 0; }

std::string MapKindText(const MapModel& m, int plotType) {
  if (!m.SecondaryDataPresent) return " ";
  switch (plotType) {
    case 2:
      return "Secondary Map";
    case 3:
      return "Mean Map";
    default:
      return "Primary Map";
  }
}

// `m` viewed relative to the reference point for one drawing; a reference
// point that cannot serve is reported and the picture stays absolute.
std::unique_ptr<RelativizedView> RelativeView(const CollectionTarget& t, const MapModel& m, bool active,
                                              PictureDrawn& drawn) {
  // The callback rewrites the shared axis texts, so code that reads captions from them has to run
  // after this view exists.
  auto view = std::make_unique<RelativizedView>(
      m, active, [&t](bool relative) { SetAxisTextsForMap(t.AxisTexts, t.Model, relative); });
  // An inactive view is no failure; a message is due just when relative values were asked for and
  // the grid did not become relative.
  if (active && !view->GridRelative()) {
    drawn.RelativeRefused = true;
    t.Plot.DrawingErrors.push_back("Relative values cannot be shown: " + ReferenceProblem(view->Status()) +
                                   ".\rThe picture shows absolute values.");
  }
  return view;
}

void Labels(const CollectionTarget& t, const CollectionPicture& row, PictureDrawn& drawn) {
  const bool overMach = t.Plot.PlotOverMachNumber;
  drawn.XText = ReadoutText(row.X, t.Model, t.AxisTexts, overMach);
  drawn.YText = ReadoutText(row.Y, t.Model, t.AxisTexts, overMach);
  // Types above 2 have no contour label, which makes this text empty.
  drawn.ContourText = ReadoutText(ContourLabelOf(row.Type), t.Model, t.AxisTexts, overMach);
}

// Writes through the const settings because InfoBox is mutable; the next CollectionRequest takes
// the box's place from there.
void KeepReport(const PlotFormSettings& s, const MapPictureReport& report, PictureDrawn& drawn) {
  drawn.Drawn = report.Drawn;
  drawn.Levels = report.Levels;
  s.InfoBox = report.InfoBox;
  drawn.Characteristics = report.Characteristics;
}

void DrawCanvasPicture(DrawingSurface& canvas, const CollectionTarget& t, const PlotFormSettings& s,
                       const CollectionPicture& row, const RectF& page, PictureDrawn& drawn) {
  const MapModel& model = t.Model;
  // Leaves before anything is set, so Drawn stays false and the buttons this function controls
  // stay off.
  if (Has(row, NoAdvanceRatio) && model.PropellerMap && model.AdvanceRatioLines) return;
  // Has to precede CollectionRequest, which copies markPa into the request. The 2 stays in the
  // settings for later drawings too.
  if (Has(row, NumbersAtTwoWhenFresh) && s.initializePic) s.markPa = 2;
  drawn.NumbersEnabled = Has(row, Numbers);
  drawn.StoreVisible = row.Picture == MapPicture::MapCharacteristica && row.Variant == 1;
  std::unique_ptr<RelativizedView> view;
  // The view is held to the end of the function because m below refers to the map inside it.
  if (Has(row, RelativizedAround)) view = RelativeView(t, model, model.RelativizedOutput, drawn);
  const MapModel& m = view ? view->Map() : model;
  MapPictureRequest r = CollectionRequest(t, s, row, page);
  // CollectionRequest tests the same type and Mach condition to drop the cycle points, so the two
  // must change together.
  if (row.Type == 4 && r.OverMach) r.Picture = MapPicture::MachOverSpeed;
  // Takes what the view achieved, not what was asked: with a refused reference point this is false
  // and the picture is labelled absolute.
  if (view) r.Relativized = view->GridRelative();
  if (Has(row, MapKindTitle)) r.Title2 = drawn.MapKindText;
  Labels(t, row, drawn);
  KeepReport(s, DrawMapPicture(canvas, t.Plot, m, t.AxisTexts, r), drawn);
}

// A fan's contour maps are drawn on the canvas: type 0 with both streams,
// the others for the secondary stream.
bool SecondaryOnCanvas(const MapModel& m, int type, const PlotFormSettings& s) {
  return m.SecondaryDataPresent && (type == 0 || s.plot_type == 2);
}

// The result points into m or mean, so both must outlive its use. A mean map supplies no work of
// its own; that does no harm because it is made for type 0 only, whose contour value is the
// efficiency.
ShownStream StreamShown(const MapModel& m, int plotType, const MeanMap* mean) {
  if (m.SecondaryDataPresent && plotType == 2) return {&m.GridPressureRatio2, &m.GridEfficiency2, &m.GridSpecificWork2};
  if (mean) return {&mean->PressureRatio, &mean->Efficiency, &m.GridSpecificWork};
  return {&m.GridPressureRatio, &m.GridEfficiency, &m.GridSpecificWork};
}

void DrawContourMaps(DrawingSurface& canvas, const CollectionTarget& t, const PlotFormSettings& s,
                     const CollectionPicture& row, const RectF& page, PictureDrawn& drawn) {
  const MapModel& model = t.Model;
  const int type = row.Type;
  // Type 0 views the map polytropic and relative for the drawing; the
  // relative view is taken of the polytropic one.
  std::unique_ptr<PolytropicView> polytropic;
  // Declared after the polytropic view so that it is destroyed first, as it is built on that
  // view's map.
  std::unique_ptr<RelativizedView> relative;
  if (type == 0) {
    polytropic = std::make_unique<PolytropicView>(model, model.PolytropicInput, t.Polytropic);
    relative = RelativeView(t, polytropic->Map(), model.RelativizedOutput, drawn);
    drawn.PolytropicButtonVisible = true;
  }
  const MapModel& m = relative ? relative->Map() : model;
  drawn.WithContours = true;
  t.Plot.ContourKind = row.ContourKind;
  Labels(t, row, drawn);

  MapPictureRequest r = CollectionRequest(t, s, row, page);
  r.XTitle = drawn.XText;
  r.Relativized = relative && relative->GridRelative();
  r.Polytropic = polytropic && polytropic->GridPolytropic();
  std::unique_ptr<MeanMap> mean;
  // Contour rows lack the Selector option, so CollectionRequest leaves the stream to this branch.
  // For a fan with plot_type 3, type 0 gets Map 3 and a mean map, while types 1 and 2 go on to the
  // anti-aliased branch.
  if (SecondaryOnCanvas(m, type, s)) {
    r.Map = static_cast<std::uint16_t>(type == 0 ? s.plot_type : 2);
    r.Title2 = drawn.MapKindText;
    if (r.Map == 3) mean = MeanMapOf(m);
    KeepReport(s, DrawMapPicture(canvas, t.Plot, m, t.AxisTexts, r), drawn);
  } else if (m.PropellerMap && type == 0) {
    r.Picture = MapPicture::PropellerMap;
    KeepReport(s, DrawMapPicture(canvas, t.Plot, m, t.AxisTexts, r), drawn);
  } else {
    GDIGraphics g{&canvas, t.Plot, t.GDI, m};
    r.OverlayCode = s.CycleData ? 1 : -1;
    r.Marks.ReferenceMarker = m.ShowReferencePoint ? 10 : -1;
    KeepReport(s, DrawMapPicture(g, m, t.AxisTexts, r), drawn);
    drawn.GDIPlot = true;
  }
  // A propeller map leaves no pick grid: the readouts stay empty.
  if (!m.PropellerMap) FillPickGrid(m, t.Plot, type, r.OverMach, StreamShown(m, r.Map, mean.get()), drawn.Pick);
}

}  // namespace

MapPictureRequest CollectionRequest(const CollectionTarget& t, const PlotFormSettings& s, const CollectionPicture& row,
                                    const RectF& page) {
  MapPictureRequest r;
  // Copies only the base part of the row, the form shared with the request; the collection's own
  // options are translated one by one below.
  static_cast<MapPictureForm&>(r) = row;
  r.Page = page;
  r.LogFont = s.ALogFont;
  r.GridMode = t.Plot.GridLineStyle;
  r.InitializePic = s.initializePic;
  r.OverMach = t.Plot.PlotOverMachNumber;
  r.InfoBoxPlace = s.InfoBox.InfoBoxRect;
  // Per cent to factor: 100 gives 1.0 and 85 gives 0.85.
  r.RefCircleFactor = s.RefCircle / 100.0;
  const bool secondary = t.Model.SecondaryDataPresent && s.plot_type == 2;
  if (Has(row, Selector) && secondary) r.Map = 2;
  if (Has(row, LineRange)) {
    int first = 1, last = 1;
    ReadSpeedLineRange(t.Model, s.FromLine, s.ToLine, first, last);
    r.FirstLine = first, r.LastLine = last;
  }
  if (Has(row, Numbers)) r.LabelMode = s.markPa;
  if (Has(row, Relativized)) r.Relativized = t.Model.RelativizedOutput;
  // The cycle points with cycle data, over the primary stream's picture only and not over the Mach
  // number of the flow over speed.
  if (!s.CycleData || r.Map != 1 || (row.Type == 4 && r.OverMach)) r.OverlayCode = -1;
  return r;
}

// Must answer as DrawContourMaps branches, without drawing. A fan's type 1 is anti-aliased with
// plot_type 1 but not with 2, and its type 0 is not with either.
bool PictureIsAntiAliased(const MapModel& m, const PlotFormSettings& settings) {
  const CollectionPicture* row = CollectionPictureOf(settings.CurrentPicture, m);
  if (!row || row->Layer == CollectionLayer::Canvas) return false;
  if (row->Layer == CollectionLayer::AntiAliased) return true;
  // A propeller map's type 0 is its own picture on the canvas.
  return !SecondaryOnCanvas(m, row->Type, settings) && !(m.PropellerMap && row->Type == 0);
}

void ReadSpeedLineRange(const MapModel& m, int from, int to, int& nl1, int& nl2) {
  // At least 1, since std::clamp needs an upper bound no smaller than the lower. With 10 lines,
  // from 12 and to 3 become 10 and 3, then swap to 3 and 10.
  const int lines = std::clamp<int>(m.NumSpeedLines, 1, MaxLines);
  nl1 = std::clamp(from, 1, lines);
  nl2 = std::clamp(to, 1, lines);
  if (nl2 < nl1) std::swap(nl1, nl2);
}

void FillPickGrid(const MapModel& m, const TPlotScale& scale, int type, bool overMach, const ShownStream& shown,
                  PickGrid& pick) {
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines), nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= ns; ++i) {
    const double speed = m.SpeedValues[i];
    for (int j = 1; j <= nb; ++j) {
      const double flow = m.GridMassFlow[i][j], pr = (*shown.PressureRatio)[i][j];
      // Mach applies to type 0 alone, the one contour row whose x caption can change to Mach.
      const double x = type == 0 && overMach ? MachFromCorrectedFlow(m, flow) : flow;
      pick.Screen.X[i][j] = static_cast<std::int32_t>(scale.Xorigin + Round(GDIToPixelX(scale, x)));
      // Subtracted because device y grows downwards while the pressure ratio grows upwards.
      pick.Screen.Y[i][j] = static_cast<std::int32_t>(scale.Yorigin - Round(GDIToPixelY(scale, pr)));
      double value = 0;
      switch (type) {
        case 0:
          value = (*shown.Efficiency)[i][j];
          break;
        case 1:
          // Work 0.5 at speed 0.5 gives 0.5 / 0.25 = 2; a zero speed gives 0.
          value = speed != 0 ? (*shown.Work)[i][j] / (speed * speed) : 0;
          break;
        default:
          // With flow 10, work over GasCp 0.44 and pressure ratio 2 this is 10 * 1.2 / 2 = 6. The
          // absolute value keeps the root real, and zero divisors give 0.
          value = pr != 0 && m.GasCp != 0 ? flow * std::sqrt(std::fabs((*shown.Work)[i][j] / m.GasCp + 1)) / pr : 0;
          break;
      }
      // A NaN or infinity would spoil readings interpolated from the grid, so it is stored as 0.
      pick.Values[i][j] = std::isfinite(value) ? static_cast<float>(value) : 0.0f;
    }
  }
}

PictureDrawn DrawPicture(DrawingSurface& canvas, const CollectionTarget& t, const PlotFormSettings& s,
                         const RectF& page) {
  const MapModel& m = t.Model;
  TPlotState& ps = t.Plot;
  // Four zeros ask for automatic ranges; otherwise the ranges already in the plot state are kept.
  if (s.initializePic) ps.min_x = ps.max_x = ps.min_y = ps.max_y = 0;
  PictureDrawn drawn;
  // The titles of this map, whichever window set the texts last.
  SetAxisTextsForMap(t.AxisTexts, m, false);
  // Clears only the shown state. InfoBoxRect survives, so the box can return to its former place.
  s.InfoBox.InfoBoxShown = 0;
  drawn.MapKindText = MapKindText(m, s.plot_type);
  const CollectionPicture* row = CollectionPictureOf(s.CurrentPicture, m);
  if (row) {
    drawn.SecondaryButtonVisible = m.SecondaryDataPresent && !Has(*row, HideSecondary);
    // A failure becomes a message and the function still returns normally, with whatever was
    // filled in drawn before the exception.
    try {
      if (row->Layer == CollectionLayer::Canvas) {
        DrawCanvasPicture(canvas, t, s, *row, page, drawn);
      } else if (row->Layer == CollectionLayer::ContourMap) {
        DrawContourMaps(canvas, t, s, *row, page, drawn);
      } else {
        Labels(t, *row, drawn);
        GDIGraphics g{&canvas, ps, t.GDI, m};
        MapPictureRequest r = CollectionRequest(t, s, *row, page);
        KeepReport(s, DrawMapPicture(g, m, t.AxisTexts, r), drawn);
        drawn.GDIPlot = true;
      }
    } catch (const std::exception& e) {
      ps.DrawingErrors.push_back(std::string("The picture could not be drawn: ") + e.what());
    }
  }
  // Cleared after the drawing, because the request and the number placement read it. This also
  // happens when there was no row or the drawing failed.
  s.initializePic = false;
  drawn.Pickable =
      ps.XBaseText.empty() && ps.YBaseText.empty() && ps.XAxisExponentText.empty() && ps.YAxisExponentText.empty();
  return drawn;
}

}  // namespace cambrel
