// The data editor's plots, by what they draw: the ranges, the headings, the
// surge markers and the cycle points.

#include <QtTest>
#include <algorithm>

#include "app/ManualInputPictures.h"
#include "drawing/core/PlotScale.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/Symbols.h"
#include "EditorTestMaps.h"
#include "model/Rounding.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// Everything one drawing reads and leaves behind. The tests take a new Plot for each drawing, so
// the recorded calls and the range they check come from that drawing alone.
struct Plot {
  TPlotState ps;
  TAxisTexts texts;
  EditorPlotSettings s;
  RecordingSurface canvas;
  PlotRange range;
  Plot() { InitEditorPlotSettings(s, ps); }
  // `kind` is the zero-based position in the list EditorPlotItems gives for the map and mode,
  // `line` counts from 1. With `showAll` set the tests leave `line` at its default.
  void Draw(const MapModel& m, int kind, bool showAll, int line = 1, bool cycle = false) {
    const EditorPlotView view{cycle, showAll, line, LineWordOf(m)};
    PlotLineData(canvas, ps, texts, s, m, view, kind, 0, 0, 800, 500, range);
  }
  // Matches part of a text, so a heading or axis title is found even when more is written in the
  // same call.
  bool Wrote(const std::string& text) const {
    for (const auto& c : canvas.Calls())
      if (c.kind == RecordingSurface::Kind::TextOut && canvas.TextOf(c).find(text) != std::string_view::npos)
        return true;
    return false;
  }
};

// The y range of a given range is moved inwards by 1e-5 of its span.
void CompareRange(double min, double max, double expectedMin, double expectedMax) {
  // Twice the inward move, so the move passes and little else does: for 0.5 to 1.0 each limit
  // moves by 0.000005 and may be off by 0.00001.
  const double tolerance = 2e-5 * (expectedMax - expectedMin);
  QVERIFY2(std::fabs(min - expectedMin) <= tolerance, qPrintable(QString::number(min)));
  QVERIFY2(std::fabs(max - expectedMax) <= tolerance, qPrintable(QString::number(max)));
}

}  // namespace

class ManualInputPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void SelectorItems();
  void AllLinesOfACompressorMapShowEfficiencyFromHalfToOne();
  void FanRangeCoversBothSetsWithoutMargin();
  void OneLineHeadingAndPointNumbers();
  void SurgePointOfLineTwelveIsSymbolTwoInRed();
  void CyclePointsAreLinesOfTheirOwn();
  void NothingForALineOutsideTheMap();
};

void ManualInputPicturesTest::SelectorItems() {
  using Items = std::vector<std::string>;
  QCOMPARE(EditorPlotItems(*CompressorMap(3), false),
           (Items{"Efficiency = f (Flow)", "Efficiency = f (Press Ratio)", "Press Ratio = f (Flow)"}));
  QCOMPARE(EditorPlotItems(*FanMap(3, true), false).back(), std::string("Bypass Ratio = f (Flow)"));
  QCOMPARE(EditorPlotItems(*FanMap(3, false), false).size(), std::size_t(3));
  QCOMPARE(EditorPlotItems(*PropellerMap(3, true), false),
           (Items{"Efficiency = f (Adv Ratio)", "Efficiency = f (Pow Coeff)", "Power Coeff = f (Adv Ratio)"}));
  // Cycle points have a list of their own order: index 1 is pressure ratio over flow here, but
  // efficiency over pressure ratio for measured lines.
  QCOMPARE(EditorPlotItems(*CompressorMap(3), true),
           (Items{"Efficiency = f (Flow)", "Press Ratio = f (Flow)", "Efficiency = f (Speed)", "Flow = f (Speed)"}));
  QCOMPARE(EditorPlotItems(*PropellerMap(3, true), true),
           (Items{"Efficiency = f (AdvRatio)", "Power Coeff = f (AdvRatio)"}));
  QCOMPARE(EditorPlotItems(*PropellerMap(3, false), true).back(), std::string("AdvRatio = f (Pitch)"));
}

void ManualInputPicturesTest::AllLinesOfACompressorMapShowEfficiencyFromHalfToOne() {
  auto m = CompressorMap(3);
  // Above 1, so a y range taken from the data would end at 1.25 and fail the check below.
  m->MeasuredEfficiency[2][2] = 1.25f;  // whatever the data
  Plot p;
  p.Draw(*m, 0, true);
  // Flow of all points: 8 + 2 - 0.5*4 = 8 up to 8 + 6 - 0.5 = 13.5.
  QCOMPARE(p.range.XMin, 8.0);
  // The x limits can be compared exactly because only the y range is moved inwards.
  QCOMPARE(p.range.XMax, 13.5);
  CompareRange(p.range.YMin, p.range.YMax, 0.5, 1.0);
  QVERIFY(p.Wrote("Test map"));
  QCOMPARE(p.s.DataPlotTitle1, std::string("Test map"));
  QVERIFY(p.s.DiagramOption3);   // curves
  QVERIFY(!p.s.DiagramOption2);  // no point numbers
  // Pressure ratio over flow takes both ranges from the data.
  Plot q;
  q.Draw(*m, 2, true);
  CompareRange(q.range.YMin, q.range.YMax, 1.625, 3.0);
}

void ManualInputPicturesTest::FanRangeCoversBothSetsWithoutMargin() {
  auto m = FanMap(3, true);
  Plot p;
  p.Draw(*m, 0, false, 2);
  // Line 2: flow 11.5 .. 10, efficiencies 0.78125 .. 0.875 and 0.5625 .. 0.75.
  QCOMPARE(p.range.XMin, 10.0);
  QCOMPARE(p.range.XMax, 11.5);
  // The lower limit comes from the second set and the upper from the first, so a range over either
  // set alone fails.
  CompareRange(p.range.YMin, p.range.YMax, 0.5625, 0.875);
  Plot b;
  b.Draw(*m, 3, true);
  CompareRange(b.range.YMin, b.range.YMax, 4.25, 5.0);
  QVERIFY(b.Wrote("Bypass Ratio"));
  // Without bypass ratios the fourth kind draws nothing.
  auto n = FanMap(3, false);
  Plot none;
  none.Draw(*n, 3, true);
  QCOMPARE(none.canvas.Size(), std::size_t(0));
}

void ManualInputPicturesTest::OneLineHeadingAndPointNumbers() {
  auto m = CompressorMap(3);
  // The float nearest to 0.9 is about 0.89999998, so the heading also shows that the value is
  // rounded for display.
  m->SpeedValues[3] = 0.9f;
  Plot p;
  p.Draw(*m, 1, false, 3);
  QCOMPARE(p.s.DataPlotTitle1, std::string("Speed Line No.3 - Speed Value = 0.9"));
  QVERIFY(p.Wrote("Speed Line No.3 - Speed Value = 0.9"));
  // The reverse of the plot of all lines, which has curves and no point numbers.
  QVERIFY(p.s.DiagramOption2);
  QVERIFY(!p.s.DiagramOption3);
  auto prop = PropellerMap(3, false);
  Plot q;
  q.Draw(*prop, 2, false, 2);
  QCOMPARE(q.s.DataPlotTitle1, std::string("Pitch Line No.2 - Pitch Value = 0.75"));
  QVERIFY(q.Wrote("Power Coefficient"));
}

void ManualInputPicturesTest::SurgePointOfLineTwelveIsSymbolTwoInRed() {
  auto m = CompressorMap(12);
  m->SurgePointIndex[12] = 3;
  Plot p;
  p.Draw(*m, 2, false, 12);
  // The symbol as DrawSymbol draws it at the surge point in the plot's scaling.
  TPlotState ps = p.ps;
  RecordingSurface expected;
  // The scaling is the one left by Draw, so the position must be rounded the same way to give
  // identical calls. Pixel rows grow downwards, hence the subtraction for y.
  const auto x = static_cast<std::int32_t>(ps.Xorigin + Round(ToPixelX(ps, m->MeasuredMassFlow[12][3])));
  const auto y = static_cast<std::int32_t>(ps.Yorigin - Round(ToPixelY(ps, m->MeasuredPressureRatio[12][3])));
  DrawSymbol(expected, ps, 0x0000FF, 2, ps.SymbolSize, x, y);
  const auto drawn = p.canvas.Lines();
  const auto symbol = expected.Lines();
  // An empty sequence is found anywhere, so without this check the search below could pass with no
  // symbol drawn.
  QVERIFY(!symbol.empty());
  // The symbol's calls must appear unbroken and in order, coordinates included.
  QVERIFY(std::search(drawn.begin(), drawn.end(), symbol.begin(), symbol.end()) != drawn.end());
  // Red fill is for surge points only.
  auto hasRed = [](const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), "BrushColor 255") != lines.end();
  };
  QVERIFY(hasRed(drawn));
  // Points count from 1; index 0 means the line has no surge point.
  m->SurgePointIndex[12] = 0;
  Plot q;
  q.Draw(*m, 2, false, 12);
  QVERIFY(!hasRed(q.canvas.Lines()));
}

void ManualInputPicturesTest::CyclePointsAreLinesOfTheirOwn() {
  auto m = PropellerMap(3, false);
  AddCyclePoints(*m, 3);
  const TColor fill = m->SymbolFillColor;
  Plot p;
  p.Draw(*m, 3, false, 1, true);
  QVERIFY(p.Wrote("Adv Ratio"));
  QVERIFY(p.Wrote("Pitch"));
  QVERIFY(p.Wrote("P2"));
  // The points are filled in the plot's own colour, the map's stays.
  const std::vector<std::string> drawn = p.canvas.Lines();
  // 16711680 is 0xFF0000, which is blue in the byte order where 255 is red.
  QVERIFY(std::find(drawn.begin(), drawn.end(), "BrushColor 16711680") != drawn.end());
  QCOMPARE(m->SymbolFillColor, fill);
  // The measured lines keep their point counts.
  QCOMPARE(m->PointsPerSpeedLine[2], std::uint8_t(4));
  // Without cycle points the measured lines are drawn.
  auto c = CompressorMap(3);
  Plot q;
  // Cycle mode is asked for, but this map was given no cycle points.
  q.Draw(*c, 0, true, 1, true);
  QVERIFY(q.Wrote("Test map"));
}

void ManualInputPicturesTest::NothingForALineOutsideTheMap() {
  auto m = CompressorMap(3);
  Plot p;
  p.Draw(*m, 0, false, 4);
  QCOMPARE(p.canvas.Size(), std::size_t(0));
}

// No window system is needed, since the canvas only records the calls.
QTEST_GUILESS_MAIN(ManualInputPicturesTest)
#include "ManualInputPicturesTest.moc"
