// The calibration of the digitizer: the oblique axis system of three scale
// points, picking and placing the markers, the value entry and the guide line.

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/BitMapScale.h"

using namespace cambrel;

namespace {

// Scale points from pixels and true values, all three defined.
ScalePoints Points(TPoint p1, TPoint p2, TPoint p3, double x1, double x2, double y1, double y3) {
  ScalePoints s;
  const TPoint p[] = {{}, p1, p2, p3};
  for (int i = 1; i <= 3; ++i) {
    s.xoScrn[i] = p[i].x;
    s.yoScrn[i] = p[i].y;
    s.pDefined[i] = true;
  }
  s.xotrue = {0, x1, x2, x1};
  s.yotrue = {0, y1, y1, y3};
  return s;
}

// The chart values of a pixel by angles, as a draughtsman measures them along
// the tilted axes; valid while both axes lean by less than 90 degrees.
void ChartValuesByAngles(const ScalePoints& s, double X, double Y, double& x, double& y) {
  const double X1 = s.xoScrn[1], Y1 = s.yoScrn[1], X2 = s.xoScrn[2], Y2 = s.yoScrn[2];
  const double X3 = s.xoScrn[3], Y3 = s.yoScrn[3];
  const double lx = std::hypot(X2 - X1, Y1 - Y2), ly = std::hypot(X3 - X1, Y1 - Y3);
  const double alpha = std::atan((Y1 - Y2) / (X2 - X1)), beta = std::atan((X3 - X1) / (Y1 - Y3));
  const double a = (Y1 - Y) - (X2 - X1) * std::tan(alpha);
  const double b = (X2 - X) + a * std::tan(beta);
  const double c = b * std::sin(alpha);
  const double d = (b > 0 ? 1 : -1) * std::sqrt(std::abs(b * b - c * c));
  const double fx = (lx - (d + c * std::tan(alpha + beta))) / lx;
  const double e = (X - X1) - (Y1 - Y3) * std::tan(beta);
  const double f = (Y - Y3) + e * std::tan(alpha);
  const double g = f * std::sin(beta);
  const double h = (f > 0 ? 1 : -1) * std::sqrt(std::abs(f * f - g * g));
  const double fy = (ly - (h + g * std::tan(alpha + beta))) / ly;
  x = s.xotrue[1] + (s.xotrue[2] - s.xotrue[1]) * fx;
  y = s.yotrue[1] + (s.yotrue[3] - s.yotrue[1]) * fy;
}

}  // namespace

class BitMapScaleTest : public QObject {
  Q_OBJECT
 private slots:
  void AxesAlongTheScreenEdges();
  void RotatedAndShearedAxes();
  void AxesPointingLeftOrDown();
  void CoincidentPointsGiveMinusOne();
  void PickingAMarker();
  void PlacingAScalePoint();
  void DefinedPointsAndTrueValues();
  void AnAxisWhoseEndsStandForOneValueIsRefused();
  void ValueEntryFillsSharedValues();
  void GuideLineThroughAPoint();
};

void BitMapScaleTest::AxesAlongTheScreenEdges() {
  // Flow 5..11 over 600 pixels, pressure ratio 1..4 over 450 pixels.
  const ScalePoints s = Points({100, 500}, {700, 500}, {100, 50}, 5, 11, 1, 4);
  struct Case {
    int X, Y;
    double x, y;
  };
  for (auto c : {Case{100, 500, 5, 1}, Case{700, 50, 11, 4}, Case{400, 275, 8, 2.5}, Case{150, 425, 5.5, 1.5},
                 Case{0, 650, 4, 0}}) {
    double x = 0, y = 0;
    PixelToChart(s, c.X, c.Y, x, y);
    QCOMPARE(x, c.x);
    QCOMPARE(y, c.y);
  }
}

void BitMapScaleTest::RotatedAndShearedAxes() {
  // A chart turned by a few degrees, and one whose y axis leans (a skewed
  // scan): every pixel that lies fx along the x axis and fy along the y axis
  // reads as those fractions of the true ranges.
  for (double turn : {3.0, -7.0, 0.5}) {
    for (double lean : {0.0, 4.0}) {
      const double a = turn * std::numbers::pi / 180, b = (turn + lean) * std::numbers::pi / 180;
      const double ox = 120.25, oy = 530.5;
      // Device y grows downwards: a turn counter-clockwise on the page raises
      // the x axis to the right.
      const double ax = 560 * std::cos(a), ay = -560 * std::sin(a);
      const double bx = -430 * std::sin(b), by = -430 * std::cos(b);
      ScalePoints s;
      s.xoScrn = {0, ox, ox + ax, ox + bx};
      s.yoScrn = {0, oy, oy + ay, oy + by};
      s.xotrue = {0, 5, 11, 5};
      s.yotrue = {0, 1, 1, 4};
      for (double fx : {0.0, 0.25, 0.6, 1.0, 1.3})
        for (double fy : {0.0, 0.4, 1.0, -0.2}) {
          double x = 0, y = 0;
          PixelToChart(s, ox + fx * ax + fy * bx, oy + fx * ay + fy * by, x, y);
          QVERIFY(std::abs(x - (5 + 6 * fx)) < 1e-12);
          QVERIFY(std::abs(y - (1 + 3 * fy)) < 1e-12);
          double xa = 0, ya = 0;
          ChartValuesByAngles(s, ox + fx * ax + fy * bx, oy + fx * ay + fy * by, xa, ya);
          QVERIFY(std::abs(x - xa) < 1e-9);
          QVERIFY(std::abs(y - ya) < 1e-9);
        }
    }
  }
}

void BitMapScaleTest::AxesPointingLeftOrDown() {
  // A chart scanned upside down: the x axis runs to the left and the y axis
  // downwards on the screen. Angles from the arc tangent of the slopes would
  // take the wrong quadrant here; the axis system does not.
  const ScalePoints s = Points({700, 50}, {100, 50}, {700, 500}, 5, 11, 1, 4);
  double x = 0, y = 0;
  PixelToChart(s, 400, 275, x, y);
  QCOMPARE(x, 8.0);
  QCOMPARE(y, 2.5);
  PixelToChart(s, 100, 500, x, y);
  QCOMPARE(x, 11.0);
  QCOMPARE(y, 4.0);
}

void BitMapScaleTest::CoincidentPointsGiveMinusOne() {
  for (const ScalePoints& s : {Points({100, 500}, {100, 500}, {100, 50}, 5, 11, 1, 4),
                               Points({100, 500}, {300, 400}, {500, 300}, 5, 11, 1, 4)}) {
    double x = 0, y = 0;
    PixelToChart(s, 200, 200, x, y);
    QCOMPARE(x, -1.0);
    QCOMPARE(y, -1.0);
  }
}

void BitMapScaleTest::PickingAMarker() {
  const std::array<TPoint, 4> markers{TPoint{}, TPoint{10, 40}, TPoint{50, 40}, TPoint{10, 10}};
  struct Case {
    int X, Y, picked;
  };
  for (auto c : {Case{12, 42, 1},   // squared distance 8
                 Case{13, 40, 0},   // 9
                 Case{10, 37, 0},   // 9
                 Case{48, 38, 2}, Case{10, 10, 3}, Case{30, 25, 0}}) {
    QCOMPARE(PickScaleMarker(markers, c.X, c.Y), c.picked);
  }
  // Two markers within reach: the nearer; at the same distance the lower number.
  const std::array<TPoint, 4> close{TPoint{}, TPoint{20, 20}, TPoint{24, 20}, TPoint{22, 22}};
  QCOMPARE(PickScaleMarker(close, 22, 20), 1);  // 4 pixels squared from each
  QCOMPARE(PickScaleMarker(close, 23, 20), 2);
  QCOMPARE(PickScaleMarker(close, 22, 21), 3);
}

void BitMapScaleTest::PlacingAScalePoint() {
  ScalePoints s;
  s.xoScrn = {0, 100, 700, 100};
  s.yoScrn = {0, 500, 500, 50};
  s.pDefined = {false, true, false, false};
  QCOMPARE(ScalePlacementError(s, 2, 100, 500), std::string("Point 2 lies on point 1.\rPlace the scale points apart."));
  QCOMPARE(ScalePlacementError(s, 2, 100, 501), std::string());
  // Undefined points do not count; the point may stay where it was confirmed.
  QCOMPARE(ScalePlacementError(s, 3, 700, 500), std::string());
  QCOMPARE(ScalePlacementError(s, 1, 100, 500), std::string());
  // The third point on the line through the other two.
  s.pDefined = {false, true, true, false};
  QCOMPARE(ScalePlacementError(s, 3, 400, 500),
           std::string("Points 1, 2 and 3 lie on one line.\rPlace the scale points apart."));
  QCOMPARE(ScalePlacementError(s, 3, 900, 500),
           std::string("Points 1, 2 and 3 lie on one line.\rPlace the scale points apart."));
  QCOMPARE(ScalePlacementError(s, 3, 400, 499), std::string());
}

void BitMapScaleTest::DefinedPointsAndTrueValues() {
  ScalePoints s;
  struct Case {
    std::array<bool, 4> defined;
    const char* text;
  };
  for (auto c : {Case{{false, false, false, false}, ""}, Case{{false, true, false, false}, "origin  defined"},
                 Case{{false, false, true, false}, "max x defined"}, Case{{false, true, true, false}, "origin  + max x defined"},
                 Case{{false, false, true, true}, "max x + max y defined"},
                 Case{{false, true, true, true}, "origin  + max x + max y defined"}}) {
    s.pDefined = c.defined;
    QCOMPARE(DefinedPointsText(s), std::string(c.text));
  }
  QVERIFY(!EfficiencyTrueValueValid(ChartKind::EfficiencyFlow, 8, 85));
  QVERIFY(EfficiencyTrueValueValid(ChartKind::EfficiencyFlow, 8, 0.85));
  QVERIFY(EfficiencyTrueValueValid(ChartKind::EfficiencyFlow, 8, 0));
  QVERIFY(!EfficiencyTrueValueValid(ChartKind::EfficiencyFlow, 8, 2));
  QVERIFY(!EfficiencyTrueValueValid(ChartKind::EfficiencyFlow, 8, -0.1));
  QVERIFY(!EfficiencyTrueValueValid(ChartKind::PressureRatioEfficiency, 85, 2));
  QVERIFY(EfficiencyTrueValueValid(ChartKind::PressureRatioEfficiency, 0.85, 20));
  QVERIFY(EfficiencyTrueValueValid(ChartKind::PressureRatioFlow, 85, 85));
}

void BitMapScaleTest::AnAxisWhoseEndsStandForOneValueIsRefused() {
  const std::string xAxis = "Max x stands for the x value of the origin.\rGive the ends of the x axis different values.";
  const std::string yAxis = "Max y stands for the y value of the origin.\rGive the ends of the y axis different values.";
  ScalePoints s;
  s.xotrue = {0, 0.5, 30, 0.5};
  s.yotrue = {0, 1, 1, 3};
  struct Case {
    std::array<bool, 4> defined;
    int point;
    double x, y;
    std::string error;
  };
  for (const Case& c : {Case{{false, true, false, false}, 2, 0.5, 1, xAxis}, Case{{false, true, false, false}, 2, 30, 1, ""},
                        Case{{false, true, false, false}, 3, 0.5, 1, yAxis}, Case{{false, true, false, false}, 3, 0.5, 3, ""},
                        Case{{false, false, true, false}, 1, 30, 1, xAxis}, Case{{false, false, false, true}, 1, 0.5, 3, yAxis},
                        Case{{false, false, true, true}, 1, 0.5, 1, ""}, Case{{false, false, false, false}, 2, 0.5, 1, ""},
                        // The point entered again stands for itself only.
                        Case{{false, false, true, false}, 2, 30, 1, ""}}) {
    s.pDefined = c.defined;
    QCOMPARE(ScaleValueError(s, c.point, c.x, c.y), c.error);
  }
  // Whatever the order and the values given, the points the entry accepts
  // span both axes: no pixel reads the same value everywhere.
  const double values[] = {0, 0.5, 1};
  int orders[] = {1, 2, 3};
  do {
    for (double a : values)
      for (double b : values)
        for (double c : values) {
          ScalePoints t = Points({100, 500}, {700, 500}, {100, 100}, 0, 0, 0, 0);
          t.pDefined = {};
          const double given[] = {0, a, b, c};
          for (int point : orders) {
            // Each point stands for (given, given + 1): the axes' ends differ
            // only where the values given do.
            const double x = given[point], y = given[point] + 1;
            if (!ScaleValueError(t, point, x, y).empty()) continue;
            t.xotrue[static_cast<std::size_t>(point)] = x;
            t.yotrue[static_cast<std::size_t>(point)] = y;
            t.pDefined[static_cast<std::size_t>(point)] = true;
          }
          if (!t.AllDefined()) continue;
          double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
          PixelToChart(t, 100, 500, x1, y1);
          PixelToChart(t, 700, 100, x2, y2);
          QVERIFY(x1 != x2);
          QVERIFY(y1 != y2);
        }
  } while (std::next_permutation(std::begin(orders), std::end(orders)));
}

void BitMapScaleTest::ValueEntryFillsSharedValues() {
  ScalePoints s;
  s.pDefined = {false, true, false, false};
  s.xotrue[1] = 0.5;
  s.yotrue[1] = 1.0;
  const ScaleEntry maxX = ScaleEntryFor(s, 2);
  QVERIFY(maxX.Edit1Enabled && !maxX.Edit1Filled);
  QVERIFY(!maxX.Edit2Enabled && maxX.Edit2Filled);
  QCOMPARE(maxX.Edit2Value, 1.0);
  const ScaleEntry maxY = ScaleEntryFor(s, 3);
  QVERIFY(!maxY.Edit1Enabled && maxY.Edit1Filled);
  QCOMPARE(maxY.Edit1Value, 0.5);
  QVERIFY(maxY.Edit2Enabled && !maxY.Edit2Filled);
  // The origin placed after the two axis points takes one value from each.
  s.pDefined = {false, false, true, true};
  s.yotrue[2] = 1.2;
  s.xotrue[3] = 4.0;
  const ScaleEntry origin = ScaleEntryFor(s, 1);
  QVERIFY(origin.Edit1Filled && origin.Edit2Filled);
  QCOMPARE(origin.Edit1Value, 4.0);
  QCOMPARE(origin.Edit2Value, 1.2);
  s.pDefined = {};
  const ScaleEntry fresh = ScaleEntryFor(s, 1);
  QVERIFY(fresh.Edit1Enabled && fresh.Edit2Enabled && !fresh.Edit1Filled && !fresh.Edit2Filled);
  QCOMPARE(ScaleEntryHeading(3), std::string("define max y:"));
  QCOMPARE(ScaleEntryLabels(ChartKind::PressureRatioEfficiency, false),
           (std::array<std::string, 2>{"true efficiency value", "true pressure ratio value"}));
  QCOMPARE(ScaleEntryLabels(ChartKind::PressureRatioFlow, true),
           (std::array<std::string, 2>{"true Advance Ratio", "true Power Coeff"}));
}

void BitMapScaleTest::GuideLineThroughAPoint() {
  // Efficiency over flow 5..11, turned: the line at flow 8 runs from halfway
  // along the x axis, parallel to the y axis and as long.
  const ScalePoints s = Points({100, 500}, {700, 470}, {80, 60}, 5, 11, 0.6, 0.9);
  TPoint from, to;
  QVERIFY(GuideLine(s, ChartKind::EfficiencyFlow, 8, from, to));
  QCOMPARE(from.x, 400);
  QCOMPARE(from.y, 485);
  QCOMPARE(to.x, 380);
  QCOMPARE(to.y, 45);
  // Pressure ratio over efficiency: at a third of the y range, parallel to the x axis.
  const ScalePoints p = Points({100, 500}, {700, 470}, {80, 60}, 0.6, 0.9, 1, 4);
  QVERIFY(GuideLine(p, ChartKind::PressureRatioEfficiency, 2, from, to));
  QCOMPARE(from.x, 93);  // 100 - 20/3, to the nearest pixel
  QCOMPARE(from.y, 353);
  QCOMPARE(to.x, 693);
  QCOMPARE(to.y, 323);
  QVERIFY(!GuideLine(s, ChartKind::PressureRatioFlow, 8, from, to));
  ScalePoints unset;  // no true values yet: 0 / 0
  QVERIFY(!GuideLine(unset, ChartKind::EfficiencyFlow, 8, from, to));
}

QTEST_APPLESS_MAIN(BitMapScaleTest)

#include "BitMapScaleTest.moc"
