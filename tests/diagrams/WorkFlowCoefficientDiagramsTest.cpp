/*
 * Checks the work and flow coefficients, whose scale factors are chosen so that the map's
 * reference point gets the given reference coefficients, and the three pictures drawn with them.
 * The scale tests call the formulas directly. The picture tests draw a CoefficientPicture and
 * convert the symbols of its highlighted speed line back to world coordinates with Marks, which
 * ties a drawn position to a formula value. RefFlowCoeff and RefWorkCoeff have to be set before
 * drawing, and the constructor does this through WithCoefficients.
 */
#include "diagrams/WorkFlowCoefficientDiagrams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "diagrams/CoefficientScales.h"
#include "drawing/core/PlotScale.h"
#include "model/BetaGrid.h"
#include "model/Thermodynamics.h"
#include "tests/diagrams/PictureRecording.h"
#include "tests/diagrams/RedrawAfterFlowChange.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

using namespace testpictures;

// The reference point of the test maps is grid point [5][6] (speed 0.9,
// beta 0.5).
constexpr int RefLine = 5, RefBetaLine = 6;

// Takes over the map, sets both coefficients and hands it back. The values give round results:
// 1/phi = 2 and psi/phi = 0.25 / 0.5 = 0.5.
std::unique_ptr<MapModel> WithCoefficients(std::unique_ptr<MapModel> m) {
  m->RefFlowCoeff = 0.5;
  m->RefWorkCoeff = 0.25;
  return m;
}

TEST(CoefficientScales, TheReferencePointCarriesTheReferenceCoefficients) {
  auto m = WithCoefficients(testmaps::CompressorTestMap());
  const CoefficientScaleFactors s = CoefficientScales(*m);
  ASSERT_TRUE(s.Defined());
  const double n = m->SpeedValues[RefLine];
  const double eta = m->GridEfficiency[RefLine][RefBetaLine];
  EXPECT_NEAR(FlowCoefficient(*m, m->GridMassFlow[RefLine][RefBetaLine], n, s), 0.5, 1e-6);
  EXPECT_NEAR(InverseFlowCoefficient(*m, m->GridMassFlow[RefLine][RefBetaLine], n, s), 2.0, 1e-5);
  EXPECT_NEAR(WorkCoefficient(m->GridSpecificWork[RefLine][RefBetaLine], n, s.Work), 0.25, 1e-6);
  const double pr = m->GridPressureRatio[RefLine][RefBetaLine];
  // Isentropic work is the efficiency times the actual work. On the scale of the actual work it
  // therefore gives 0.25 * eta, while its own scale brings the reference point back to 0.25.
  EXPECT_NEAR(IsentropicWorkCoefficient(*m, pr, n, s.Work), 0.25 * eta, 1e-5);
  EXPECT_NEAR(IsentropicWorkCoefficient(*m, pr, n, s.IsentropicWork), 0.25, 1e-5);
}

TEST(CoefficientScales, UndefinedWithoutTheReferenceValues) {
  struct Case {
    const char* name;
    void (*spoil)(MapModel&);
    bool flow, work;
  };
  for (const Case& c : {
           // Reference speed enters both factors and spoils both. The other cases spoil one factor
           // and must leave the other defined, yet Defined() needs the two together.
           Case{"no reference speed", [](MapModel& m) { m.RefSpeed = 0; }, false, false},
           Case{"flow coefficient 0", [](MapModel& m) { m.RefFlowCoeff = 0; }, false, true},
           Case{"work coefficient 0", [](MapModel& m) { m.RefWorkCoeff = 0; }, true, false},
           Case{"no work on the grid", [](MapModel& m) { m.GridSpecificWork = {}; }, true, false},
           Case{"no flow on the grid", [](MapModel& m) { m.GridMassFlow = {}; }, false, true},
       }) {
    auto m = WithCoefficients(testmaps::CompressorTestMap());
    c.spoil(*m);
    const CoefficientScaleFactors s = CoefficientScales(*m);
    EXPECT_EQ(s.FlowDefined, c.flow) << c.name;
    EXPECT_EQ(s.WorkDefined, c.work) << c.name;
    EXPECT_FALSE(s.Defined()) << c.name;
  }
}

// A coefficient picture of the test map on a recording surface, with the
// reference line highlighted.
struct CoefficientPicture {
  std::unique_ptr<MapModel> m;
  TAxisTexts texts;
  TPlotState ps = WindowState();
  RecordingSurface canvas;
  MapPictureArgs args;
  explicit CoefficientPicture(std::unique_ptr<MapModel> map) : m(WithCoefficients(std::move(map))) {
    args.Right = 1200, args.Bottom = 800;
    args.FirstLine = 1, args.LastLine = m->NumSpeedLines;
    // The highlighted line is the one through the reference point, so Marks() includes that point.
    args.MarkedLine = RefLine;
    args.DrawSurgeLine = true;
  }
  // World position of the highlighted line's kind-9 symbols (blue, three
  // corners, the first at the centre + (3, 3)).
  std::vector<TRealPoint> Marks() const {
    // Keeps the drawing order, so element k - 1 belongs to beta line k when no point is left out.
    // Call it after Draw, as the conversion uses the final scales.
    std::vector<TRealPoint> out;
    for (const DrawnSymbol& d : Symbols(canvas))
      if (d.fill == Blue && d.corners == 3) {
        // Taking 3 off both coordinates of the first corner gives the centre of the symbol.
        TRealPoint p;
        FromPixelX(ps, d.x - 3, p.x);
        FromPixelY(ps, d.y - 3, p.y);
        out.push_back(p);
      }
    return out;
  }
};

enum class Kind { WorkOverFlow, WorkPerFlow, WorkOverInverseFlow };

// The first picture takes its ranges from the argument. The other two get references into the plot
// state, so the ranges they find can be read from p.ps afterwards.
void Draw(CoefficientPicture& p, Kind kind, AxisRanges given = {}) {
  switch (kind) {
    case Kind::WorkOverFlow: WorkFlowCoefficientDiagram(p.canvas, p.ps, *p.m, p.texts, p.args, given); break;
    case Kind::WorkPerFlow:
      WorkPerFlowCoefficientDiagram(p.canvas, p.ps, *p.m, p.texts, p.args, RequestedRanges(p.ps));
      break;
    case Kind::WorkOverInverseFlow:
      WorkOverInverseFlowCoefficientDiagram(p.canvas, p.ps, *p.m, p.texts, p.args, RequestedRanges(p.ps));
      break;
  }
}

TEST(WorkFlowCoefficientPictures, TheReferencePointInEachPicture) {
  // x and y of grid point [5][6] in each picture, in units of the reference
  // coefficients: the isentropic psi is scaled as psi in the first picture
  // only.
  const double eta = testmaps::CompressorTestMap()->GridEfficiency[RefLine][RefBetaLine];
  struct Case {
    Kind kind;
    bool isentropic;
    double x, y;
  };
  // At the reference point psi/phi over 1/phi gives (2, 0.5), and psi over 1/phi gives (2, 0.25).
  // The isentropic variants of these two use their own scale and land on the same spot, but the
  // first picture shows 0.25 * eta.
  for (const Case& c : {Case{Kind::WorkOverFlow, false, 0.5, 0.25}, Case{Kind::WorkOverFlow, true, 0.5, 0.25 * eta},
                        Case{Kind::WorkPerFlow, false, 2.0, 0.5}, Case{Kind::WorkPerFlow, true, 2.0, 0.5},
                        Case{Kind::WorkOverInverseFlow, false, 2.0, 0.25},
                        Case{Kind::WorkOverInverseFlow, true, 2.0, 0.25}}) {
    CoefficientPicture p(testmaps::CompressorTestMap());
    p.args.Isentropic = c.isentropic;
    Draw(p, c.kind);
    const std::vector<TRealPoint> marks = p.Marks();
    ASSERT_EQ(marks.size(), 11u) << int(c.kind);
    // One device unit in world units on each axis.
    const double dx = 1.5 / p.ps.ScaleX * PowerOfTen(p.ps.ExponentX);
    const double dy = 1.5 / p.ps.ScaleY * PowerOfTen(p.ps.ExponentY);
    EXPECT_NEAR(marks[RefBetaLine - 1].x, c.x, dx) << int(c.kind) << c.isentropic;
    EXPECT_NEAR(marks[RefBetaLine - 1].y, c.y, dy) << int(c.kind) << c.isentropic;
  }
}

TEST(WorkFlowCoefficientPictures, ARedrawAfterAChangeDrawsWhatAFirstDrawingDoes) {
  for (Kind kind : {Kind::WorkOverFlow, Kind::WorkPerFlow}) {
    auto draw = [&](const FlowChange* change) {
      CoefficientPicture p(testmaps::CompressorTestMap());
      if (change) change->apply(*p.m);
      // Recording must be on before Draw, because the returned list holds what was recorded during
      // drawing.
      p.ps.RecordPlotCommands = true;
      p.ps.MetafilePageWidth = 1200, p.ps.MetafilePageHeight = 800;
      Draw(p, kind);
      return p.ps.PlotCommandList;
    };
    ExpectRedrawsAfterFlowChangesLikeFirstDrawings(draw, kind == Kind::WorkOverFlow ? "psi over phi" : "psi/phi");
  }
}

TEST(WorkFlowCoefficientPictures, TheSecondaryMapUsesThePrimaryScales) {
  CoefficientPicture p(testmaps::FanTestMap(false));
  p.args.Map = 2;
  Draw(p, Kind::WorkOverFlow);
  const MapModel& m = *p.m;
  const CoefficientScaleFactors s = CoefficientScales(m);
  // The expected value puts the secondary work on the factor found from the primary grid. A factor
  // of its own would move this point to the reference coefficient 0.25.
  const double expected = WorkCoefficient(m.GridSpecificWork2[RefLine][RefBetaLine], m.SpeedValues[RefLine], s.Work);
  const std::vector<TRealPoint> marks = p.Marks();
  ASSERT_EQ(marks.size(), 11u);
  EXPECT_NEAR(marks[RefBetaLine - 1].y, expected, 1.5 / p.ps.ScaleY * PowerOfTen(p.ps.ExponentY));
  EXPECT_TRUE(HasText(p.canvas, "Secondary Map"));
}

TEST(WorkFlowCoefficientPictures, RangesSpeedTextAndMarksOutsideThePlot) {
  struct Case {
    Kind kind;
    const char* speedText;
    bool writesRanges;
  };
  for (const Case& c : {Case{Kind::WorkOverFlow, "speed = 0.9", false}, Case{Kind::WorkPerFlow, "Speed = 0.9", true},
                        Case{Kind::WorkOverInverseFlow, "speed = 0.9", true}}) {
    CoefficientPicture p(testmaps::CompressorTestMap());
    // The first picture gets a range that leaves most of the highlighted
    // line outside the plot: its kind-9 symbols are drawn all the same, and
    // its last point, outside the plot, is named nowhere. The others find
    // their ranges and write them back.
    AxisRanges given{0.49, 0.51, 0.24, 0.26};
    // The window is 0.02 wide on both axes and centred on the reference point (0.5, 0.25).
    Draw(p, c.kind, given);
    EXPECT_EQ(p.Marks().size(), 11u) << c.speedText;
    EXPECT_TRUE(HasText(p.canvas, c.speedText)) << c.speedText;
    EXPECT_EQ(HasText(p.canvas, "beta=1"), c.writesRanges) << c.speedText;
    if (c.writesRanges) {
      EXPECT_GT(p.ps.max_x, p.ps.min_x) << c.speedText;
      EXPECT_GT(p.ps.max_y, p.ps.min_y) << c.speedText;
    } else {
      EXPECT_EQ(given.XMin, 0.49);
      // The plot state keeps its zero ranges here, since this picture was given its range as an
      // argument.
      EXPECT_EQ(p.ps.min_x, 0);
      EXPECT_EQ(p.ps.max_y, 0);
    }
  }
}

TEST(WorkFlowCoefficientPictures, FrameOnlyWithoutAReferencePointAndNoPointAtSpeedZero) {
  {
    CoefficientPicture p(testmaps::CompressorTestMap());
    // Without a reference speed no scale factor is defined, so neither grey lines nor symbols may
    // appear.
    p.m->RefSpeed = 0;
    Draw(p, Kind::WorkPerFlow);
    EXPECT_EQ(PenColourUses(p.canvas, Grey), 0);
    EXPECT_TRUE(Symbols(p.canvas).empty());
  }
  {
    // A line at speed 0 loses its points; the others are drawn.
    CoefficientPicture p(testmaps::CompressorTestMap());
    // Speed is a divisor in the coefficients. Highlighting this same line makes its missing points
    // visible as an empty Marks().
    p.m->SpeedValues[1] = 0;
    p.args.MarkedLine = 1;
    Draw(p, Kind::WorkOverInverseFlow);
    EXPECT_TRUE(p.Marks().empty());
    EXPECT_GT(PenColourUses(p.canvas, Grey), 0);
    // A single infinite or undefined point would spoil the automatic ranges, so finite limits show
    // that the line at speed 0 was kept out of them.
    EXPECT_TRUE(std::isfinite(p.ps.min_x) && std::isfinite(p.ps.max_y));
  }
}

}  // namespace
}  // namespace cambrel
