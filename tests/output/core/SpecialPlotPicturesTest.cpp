/*
 * Draws special plots of formula pairs onto a surface that records its calls, then reads those
 * calls back as text and coordinates. The fixture compiles two formulas, evaluates them once into
 * a series, and can draw that series repeatedly with different settings. The plot state carries
 * axis ranges and origins from one drawing to the next, so expected pixel positions must be
 * computed after a drawing, with the scale it left behind. The tests cover line selection and
 * symbols, automatic against kept ranges, and label and title placement.
 */
#include "output/core/SpecialPlotPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// The series of a confirmed pair of formulas on the test compressor map.
struct Plot {
  std::unique_ptr<MapModel> m = testmaps::CompressorTestMap();
  SpecialPlotSeries series;
  TPlotState ps;
  RecordingSurface canvas;
  Plot(const char* x, const char* y) {
    SpecialPlotFormulaState state;
    state.Variables = SpecialPlotVariables(*m);
    for (std::size_t f = 0; f < 2; ++f) {
      m->FormulaTexts[f] = f == 0 ? x : y;
      std::string bad;
      int code = -1;
      // Formulas are numbered from 1 here but stored from index 0. The code starts at -1, so the
      // check for 0 holds only if the tokenizer has set it.
      TokenizeFormula(static_cast<int>(f + 1), m->FormulaTexts[f], bad, code, state, m->CompiledFormulas);
      EXPECT_EQ(code, 0);
      state.formula_defined[f] = true;
    }
    EvaluateSpecialPlotSeries(*m, state, series);
  }
  void Draw(SpecialPlotDrawing d) {
    d.Right = 1000, d.Bottom = 700;
    // Without the clear, the texts and shapes of an earlier drawing would be found again; ps is
    // deliberately left alone, so its ranges survive.
    canvas.Clear();
    DrawSpecialPlot(canvas, ps, *m, series, d);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& c : canvas.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut) texts.emplace_back(canvas.TextOf(c));
    return texts;
  }
};

TEST(SpecialPlotPictures, GreyCurvesOfTheLineRangeAndASymbolAtEveryMeasuredPoint) {
  Plot p("w", "pqp");
  SpecialPlotDrawing d;
  d.FromLine = 5, d.ToLine = 2;  // in any order
  p.Draw(d);
  // The line labels of lines 2 to 5 only.
  std::vector<std::string> labels;
  for (const std::string& t : p.Texts())
    if (t.size() > 2 && t.front() == ' ' && t.back() == ' ') labels.push_back(t);
  EXPECT_EQ(labels, (std::vector<std::string>{" 0.6 ", " 0.7 ", " 0.8 ", " 0.9 "}));
  const auto colours = p.canvas.Lines({RecordingSurface::Kind::PenColor});
  // 8421504 is 128 in each of the three colour bytes, a middle grey.
  EXPECT_NE(std::find(colours.begin(), colours.end(), "PenColor 8421504"), colours.end());
  // Line 2 has the first symbol, squares, one on each measured point.
  std::vector<std::string> squares = p.canvas.Lines({RecordingSurface::Kind::Rectangle});
  ASSERT_EQ(squares.size(), std::size_t{testmaps::TestBetaLines});
  for (int k = 1; k <= testmaps::TestBetaLines; ++k) {
    const int x = p.ps.Xorigin + static_cast<int>(std::lround(ToPixelX(p.ps, p.m->MeasuredMassFlow[2][k])));
    // Pixel rows grow downwards, so the scaled y is subtracted from the origin while x is added.
    const int y = p.ps.Yorigin - static_cast<int>(std::lround(ToPixelY(p.ps, p.m->MeasuredPressureRatio[2][k])));
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(squares[k - 1].c_str(), "Rectangle %d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    // Halving the integer corners can drop half a pixel, hence the tolerance of 1.
    EXPECT_LE(std::abs((x1 + x2) / 2 - x), 1) << k;
    EXPECT_LE(std::abs((y1 + y2) / 2 - y), 1) << k;
  }
}

TEST(SpecialPlotPictures, RangesAreAutomaticOnlyWhenReset) {
  Plot p("w", "pqp");
  p.ps.min_x = 12, p.ps.max_x = 14, p.ps.min_y = 2, p.ps.max_y = 3;
  SpecialPlotDrawing d;
  d.FromLine = 1, d.ToLine = testmaps::TestLines;
  d.ResetRanges = false;
  p.Draw(d);
  EXPECT_EQ(p.ps.min_x, 12);
  EXPECT_EQ(p.ps.max_x, 14);
  d.ResetRanges = true;
  p.Draw(d);
  // The automatic ranges take in every grid point, and are written back.
  double lowest = 1e9, highest = -1e9;
  for (int i = 1; i <= testmaps::TestLines; ++i)
    for (int k = 1; k <= testmaps::TestBetaLines; ++k)
      lowest = std::min<double>(lowest, p.m->GridMassFlow[i][k]), highest = std::max<double>(highest, p.m->GridMassFlow[i][k]);
  EXPECT_LE(p.ps.min_x, lowest);
  EXPECT_GE(p.ps.max_x, highest);
  // The first drawing kept 12, so a lower minimum proves that the reset replaced it.
  EXPECT_LT(p.ps.min_x, 12);
}

TEST(SpecialPlotPictures, LabelsMoveToTheLastPointAndTitlesAreTheFormulas) {
  Plot p("w*2", "eff");
  SpecialPlotDrawing d;
  d.FromLine = 3, d.ToLine = 3;
  d.XTitle = "w * 2", d.YTitle = "eff";
  // Ranges with room around the line, so that its label finds room at
  // either end: asked for at the last point, it stands nearer that point
  // than the first.
  const int n = p.m->GridPointsPerLine[3];
  double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
  for (int k = 1; k <= n; ++k) {
    xLo = std::min<double>(xLo, p.series.GridX[3][k]), xHi = std::max<double>(xHi, p.series.GridX[3][k]);
    yLo = std::min<double>(yLo, p.series.GridY[3][k]), yHi = std::max<double>(yHi, p.series.GridY[3][k]);
  }
  // The margin is 30 percent of the span on both sides: a line from 10 to 14 would get an axis
  // from 8.8 to 15.2.
  p.ps.min_x = xLo - 0.3 * (xHi - xLo), p.ps.max_x = xHi + 0.3 * (xHi - xLo);
  p.ps.min_y = yLo - 0.3 * (yHi - yLo), p.ps.max_y = yHi + 0.3 * (yHi - yLo);
  d.ResetRanges = false;
  auto labelNearerTheLastPoint = [&] {
    const auto label = std::find_if(p.canvas.Calls().begin(), p.canvas.Calls().end(), [&](const auto& c) {
      return c.kind == RecordingSurface::Kind::TextOut && p.canvas.TextOf(c).starts_with(' ');
    });
    EXPECT_NE(label, p.canvas.Calls().end());
    // EXPECT_NE does not stop the lambda, so this return keeps the end iterator from being
    // dereferenced below.
    if (label == p.canvas.Calls().end()) return false;
    auto distance = [&](int k) {
      const double x = p.ps.Xorigin + ToPixelX(p.ps, p.series.GridX[3][k]);
      const double y = p.ps.Yorigin - ToPixelY(p.ps, p.series.GridY[3][k]);
      return std::hypot(label->v[0] - x, label->v[1] - y);
    };
    return distance(n) < distance(1);
  };
  p.Draw(d);
  EXPECT_FALSE(labelNearerTheLastPoint());
  // Nothing else changes between the two drawings, so the label's move is due to this mode alone.
  d.LabelMode = 2;
  p.Draw(d);
  EXPECT_TRUE(labelNearerTheLastPoint());
  const std::vector<std::string> texts = p.Texts();
  for (const char* title : {"Test compressor", "w * 2", "eff"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
  // The x axis doubles the flow.
  EXPECT_NEAR(p.series.GridX[3][4], 2 * p.m->GridMassFlow[3][4], 1e-4);
}

}  // namespace
}  // namespace cambrel
