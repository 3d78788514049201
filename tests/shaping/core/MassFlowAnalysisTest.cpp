/*
 * Follows an analysis picture from a list entry to its drawn lines. PictureCode turns a list and a
 * position into a code, CodeDrawing looks the code up for the map at hand, AnalysisRequest adds
 * the lines, flags and size, and DrawMapPicture draws the result on a recording surface. The map's
 * PropellerMap and CycleDataPresent flags decide what the lists offer, so the tests set them
 * before asking. The last test goes the whole way and looks for the arrow at a pixel worked out
 * from the plot state that the drawing filled in.
 */
#include "shaping/core/MassFlowAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ShapingTestMaps.h"
#include "diagrams/CoefficientScales.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "model/DerivedValues.h"
#include "model/Thermodynamics.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

// A position in a list is not the code behind it. The shift page has no codes 4, 5 and 9, so its
// position 4 is code 6; a propeller map has no code 9, so position 9 of its side list with cycle
// data is code 10.
TEST(MassFlowAnalysis, TheListsOfferTheirItemsByMapAndCycleData) {
  struct Case {
    PictureList list;
    bool propeller, cycle;
    Texts texts;
    std::vector<int> codes;
  };
  // \xB2 is the superscript two as a single byte. A hex escape swallows every hex digit that
  // follows it, so the next character must not be one; here it is a space or a bracket.
  const Texts head{"His/N\xB2 = f(Vax/N)", "His/N\xB2 = f(N/Vax)", "Vax/N  = f(N)", "His/(N*Vax) = f(N/Vax)"};
  const auto with = [&](Texts tail) {
    Texts t = head;
    t.insert(t.end(), tail.begin(), tail.end());
    return t;
  };
  const Texts sideMiddle{"Flow = f(N)", "Mach No = f(N)", "P/P - 1 = f(N\xB2)"};
  const auto side = [&](Texts tail) {
    Texts t = sideMiddle;
    t.insert(t.end(), tail.begin(), tail.end());
    return with(t);
  };
  for (const Case& c : {
           Case{PictureList::Side, false, false,
                side({"Map with H/N\xB2 Contours, Flow", "Map with Eff Contours, Flow", "Map with Eff Contours, Mach No"}),
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
           Case{PictureList::Side, false, true,
                side({"Map with H/N\xB2 Contours, Flow", "Map with Eff Contours, Flow", "Map with Eff Contours, Mach No",
                      "Cycle Data Deviations"}),
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
           Case{PictureList::Side, true, true,
                side({"Map with H/N\xB2 Contours, Advance Ratio", "Map with Eff Contours, Advance Ratio",
                      "Cycle Data Deviations"}),
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
           Case{PictureList::Side, true, false,
                side({"Map with H/N\xB2 Contours, Advance Ratio", "Map with Eff Contours, Advance Ratio"}),
                {0, 1, 2, 3, 4, 5, 6, 7, 8}},
           Case{PictureList::ShiftPage, false, true,
                with({"P/P - 1 = f(N\xB2)", "Map with H/N\xB2 Contours, Flow", "Map with Eff Contours, Flow",
                      "Cycle Data Deviations"}),
                {0, 1, 2, 3, 6, 7, 8, 10}},
           Case{PictureList::ShiftPage, true, false,
                with({"P/P - 1 = f(N\xB2)", "Map with H/N\xB2 Contours, Advance Ratio",
                      "Map with Eff Contours, Advance Ratio"}),
                {0, 1, 2, 3, 6, 7, 8}},
       }) {
    auto m = NewMapModel();
    m->PropellerMap = c.propeller;
    m->CycleDataPresent = c.cycle;
    EXPECT_EQ(PictureListTexts(c.list, *m), c.texts) << c.propeller << c.cycle;
    for (int index = 0; index < static_cast<int>(c.codes.size()); ++index)
      EXPECT_EQ(PictureCode(c.list, *m, index), c.codes[static_cast<std::size_t>(index)]) << index;
    // One past the last entry and -1 both give -1, so a caller can tell "no picture" from code 0,
    // which is a real one.
    EXPECT_EQ(PictureCode(c.list, *m, static_cast<int>(c.codes.size())), -1);
    EXPECT_EQ(PictureCode(c.list, *m, -1), -1);
  }
  // The defaults are positions in the shift page's list, not codes. With cycle data position 7 is
  // code 10, the deviations, and position 6 is code 8, the efficiency contours.
  auto m = NewMapModel();
  EXPECT_EQ(ShiftPageDefaultsOf(*m).Left, 4);
  EXPECT_EQ(ShiftPageDefaultsOf(*m).Right, 5);
  m->CycleDataPresent = true;
  EXPECT_EQ(ShiftPageDefaultsOf(*m).Left, 7);
  EXPECT_EQ(ShiftPageDefaultsOf(*m).Right, 6);
  EXPECT_EQ(PictureCode(PictureList::ShiftPage, *m, 7), 10);
}

TEST(MassFlowAnalysis, EachCodeIsARequestOfTheCatalogue) {
  auto m = shapingmaps::ThreeLinesOnBuiltGrid();
  const AnalysisLines lines{2, 1, 3};
  // Reads the map's flags at the time of the call, so the same code can give another request after
  // a flag changes below. CodeDrawing is empty for a code the map does not offer, so only offered
  // codes may be passed here.
  const auto request = [&](int code, bool overMach = false) {
    return AnalysisRequest(*CodeDrawing(code, *m), *m, lines, overMach, 2, TLogFont{}, 400, 300);
  };
  // The lines around the edited one, in the window's grid style.
  for (int code : {0, 1, 3}) {
    const MapPictureRequest r = request(code);
    EXPECT_EQ(r.FirstLine, 1);
    EXPECT_EQ(r.LastLine, 3);
    EXPECT_EQ(r.MarkedLine, 2);
    EXPECT_EQ(r.GridMode, 2);
    EXPECT_EQ(r.LabelMode, code == 0 ? 2 : 1);
    EXPECT_EQ(r.Marks.Arrow, ArrowAt::None);
  }
  EXPECT_TRUE(request(0).Isentropic);
  // TColor keeps blue in its high byte, so 0xFF0000 is blue, not red.
  EXPECT_EQ(request(2).PenColour, TColor{0xFF0000});
  EXPECT_EQ(request(2).Marks.ArrowColour, TColor{0});
  EXPECT_EQ(request(4).FirstLine, 0);
  EXPECT_EQ(request(6).Marks.Arrow, ArrowAt::LastGridPoint);
  // The contour maps: the shared flag for 7 and 8, always over Mach for 9.
  for (int code : {7, 8, 9}) {
    EXPECT_EQ(request(code, false).OverMach, code == 9) << code;
    EXPECT_TRUE(request(code, true).OverMach) << code;
    EXPECT_EQ(request(code).Marks.Arrow, ArrowAt::SurgePoint);
    EXPECT_EQ(request(code).ContourKind, code == 7 ? 2 : 1);
  }
  EXPECT_EQ(request(9).XTitle, "Mach Number");
  EXPECT_EQ(request(8).OverlayCode, -1);
  // The overlay of code 8 needs cycle data and the flow axis: over Mach number it is -1 again.
  m->CycleDataPresent = true;
  EXPECT_EQ(request(8).OverlayCode, 1);
  EXPECT_EQ(request(8, true).OverlayCode, -1);
  EXPECT_EQ(request(10).Picture, MapPicture::CycleDeviations);
  EXPECT_EQ(request(10).Variant, 2);
  m->PropellerMap = true;
  EXPECT_EQ(request(8).Picture, MapPicture::PropellerMap);
  EXPECT_EQ(request(8).Marks.Arrow, ArrowAt::None);
  // Code 10 was offered above only because of the cycle data; without them it is refused like -1
  // and 11.
  m->CycleDataPresent = false;
  for (int code : {-1, 10, 11}) EXPECT_FALSE(CodeDrawing(code, *m)) << code;
  // Pages 3..7.
  EXPECT_EQ(PageDrawing(3)->Picture, MapPicture::WorkOverFlowCoefficient);
  EXPECT_EQ(PageDrawing(4)->Picture, MapPicture::WorkPerFlowCoefficient);
  EXPECT_EQ(PageDrawing(5)->Arrow, ArrowAt::LastGridPoint);
  EXPECT_EQ(PageDrawing(6)->Picture, MapPicture::ConstantWorkCoefficientLines);
  EXPECT_EQ(PageDrawing(7)->LabelMode, 2);
  EXPECT_FALSE(PageDrawing(2) || PageDrawing(8));
}

// The arrow's tip: the first of its lines runs from the tip 5 to the right
// and 12 up.
bool ArrowAt(const RecordingSurface& canvas, TPoint tip) {
  // With the other kinds of call filtered out, the move to the tip and the line from it are
  // neighbours in the list.
  const std::vector<std::string> lines = canvas.Lines({RecordingSurface::Kind::MoveTo, RecordingSurface::Kind::LineTo});
  const std::string from = "MoveTo " + std::to_string(tip.x) + "," + std::to_string(tip.y);
  // Device y grows downwards, so 12 up is 12 less: a tip at (100, 225) has its line end at (105,
  // 213).
  const std::string to = "LineTo " + std::to_string(tip.x + 5) + "," + std::to_string(tip.y - 12);
  // Written as i + 1 < size, since size - 1 would wrap round for an empty recording.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == from && lines[i + 1] == to) return true;
  return false;
}

TEST(MassFlowAnalysis, ArrowsPointFiveUnitsAboveTheirPoints) {
  auto m = shapingmaps::ThreeLinesOnBuiltGrid();
  RecomputeSpecificWork(*m);
  // A reference point, which scales the flow coefficient.
  m->RefSpeed = 0.75, m->RefBeta = 0.5, m->RefFlowCoeff = 0.5, m->RefWorkCoeff = 0.4;
  m->RefMassFlow = 7, m->RefMach = 0.5;
  // The expected height for code 2 is multiplied by this flow scale, so the test stops here if the
  // reference point does not define one.
  ASSERT_TRUE(CoefficientScales(*m).FlowDefined);
  const int k = 2, nb = m->NumBetaLines;
  const double n = m->SpeedValues[k];
  struct Case {
    int code;
    bool overMach;
    double x, y;
  };
  for (const Case& c : {
           Case{2, false, n, AxialVelocityFromFlow(*m, m->GridMassFlow[k][1]) / n * CoefficientScales(*m).Flow},
           Case{4, false, n, m->GridMassFlow[k][1]},
           Case{5, false, n, MachFromCorrectedFlow(*m, m->GridMassFlow[k][1])},
           Case{6, false, n * n, m->GridPressureRatio[k][nb] - 1.0},
           Case{7, false, m->SurgeFlow[k], m->SurgePressureRatio[k]},
           Case{8, false, m->SurgeFlow[k], m->SurgePressureRatio[k]},
           // Over Mach number the surge point's Mach number.
           Case{7, true, MachFromCorrectedFlow(*m, m->SurgeFlow[k]), m->SurgePressureRatio[k]},
           Case{9, false, MachFromCorrectedFlow(*m, m->SurgeFlow[k]), m->SurgePressureRatio[k]},
       }) {
    RecordingSurface canvas;
    TPlotState ps;
    TAxisTexts texts;
    DrawMapPicture(canvas, ps, *m, texts,
                   AnalysisRequest(*CodeDrawing(c.code, *m), *m, {k, 1, 3}, c.overMach, 1, TLogFont{}, 600, 400));
    // Computed only after the drawing, which sets the scale in ps. The offset is rounded before it
    // is taken from the origin: with origin 350 and an offset of 120 the point is at y 230 and the
    // tip at 225.
    const TPoint tip{ps.Xorigin + RoundPosition(ToPixelX(ps, c.x)), ps.Yorigin - RoundPosition(ToPixelY(ps, c.y)) - 5};
    EXPECT_TRUE(ArrowAt(canvas, tip)) << c.code << " " << c.overMach;
  }
}

}  // namespace
}  // namespace cambrel
