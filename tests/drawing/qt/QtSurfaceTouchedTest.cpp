// What the Qt surface reports as touched while drawing over a picture: every
// pixel the drawing changed lies inside it (a screen that shows only that
// rectangle shows the whole change), and it stays near the figure (so a drag
// repaints little of the box).
#include <QImage>
#include <QtTest>
#include <functional>

#include "drawing/core/DrawingSurface.h"
#include "drawing/qt/QtSurface.h"

using namespace cambrel;

namespace {

// The smallest rectangle that holds every pixel that differs.
QRect Changed(const QImage& before, const QImage& after) {
  QRect r;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace

class QtSurfaceTouchedTest : public QObject {
  Q_OBJECT

 private slots:
  void TheTouchedRectangleHoldsEveryChangedPixel() {
    struct Case {
      const char* name;
      std::function<void(DrawingSurface&)> draw;
      int maxArea;  // of the touched rectangle, in pixels
    };
    const auto wide = [](DrawingSurface& s) { s.SetPenWidth(7); };
    const TPoint zigzag[] = {{60, 60}, {90, 75}, {62, 90}, {95, 110}};
    const TRealPoint bezier[] = {{50, 50}, {80, 20}, {100, 120}, {130, 60}};
    const std::vector<Case> cases = {
        {"line", [](DrawingSurface& s) { s.MoveTo(40, 50), s.LineTo(120, 90); }, 100 * 60},
        {"wide line",
         [&](DrawingSurface& s) {
           wide(s);
           s.MoveTo(40, 50), s.LineTo(120, 50);
         },
         110 * 40},
        {"not-XOR rectangles (drag feedback)",
         [](DrawingSurface& s) {
           s.SetPenMode(PenMode::NotXor);
           s.SetBrushStyle(BrushStyle::Clear);
           s.Rectangle(96, 96, 104, 104);
           s.Rectangle(97, 101, 105, 109);
         },
         30 * 30},
        {"marker ellipse", [](DrawingSurface& s) { s.Ellipse(70, 70, 79, 79); }, 25 * 25},
        {"polyline", [&](DrawingSurface& s) { wide(s), s.Polyline(zigzag); }, 80 * 90},
        {"polygon", [&](DrawingSurface& s) { s.Polygon(zigzag); }, 60 * 70},
        {"text",
         [](DrawingSurface& s) {
           TLogFont f;
           f.Italic = true;
           f.Height = 20;
           s.SetFont(f);
           s.TextOut(30, 40, "Surge Mass Flow   = 12.5");
         },
         400 * 100},
        {"anti-aliased line", [](DrawingSurface& s) { s.LineF(30.25, 40.5, 140.75, 99.5); }, 130 * 80},
        {"curve", [&](DrawingSurface& s) { s.PolyBezierF(bezier); }, 100 * 120},
        {"fractional text", [](DrawingSurface& s) { s.TextOutF(30, 100, 0, 14.5, "Mass flow"); }, 300 * 80},
        {"turned text", [](DrawingSurface& s) { s.TextOutF(100, 100, 90, 14.5, "Pressure"); }, 200 * 200},
    };
    for (const Case& c : cases) {
      QImage image(200, 200, QImage::Format_RGB32);
      image.fill(Qt::white);
      const QImage before = image.copy();
      const QRect touched = DrawOverImage(image, c.draw);
      const QRect changed = Changed(before, image);
      QVERIFY2(!changed.isEmpty(), c.name);
      QVERIFY2(touched.contains(changed), c.name);
      QVERIFY2(touched.width() * touched.height() <= c.maxArea, c.name);
    }
  }

  void NothingDrawnTouchesNothing() {
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(DrawOverImage(image, [](DrawingSurface& s) { s.SetPenColor(0xFF); }).isEmpty());
  }

  // A scaled transform maps the figure to device pixels before it counts.
  void TheTransformMapsTheTouchedRectangle() {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    const QRect touched = DrawOverImage(image, [](DrawingSurface& s) {
      SurfaceTransform t;
      t.M11 = t.M22 = 2;
      t.Dx = 20;
      s.SetTransform(t);
      s.MoveTo(10, 10), s.LineTo(100, 60);
    });
    QVERIFY(touched.contains(Changed(before, image)));
    QVERIFY(touched.left() > 20 && touched.right() < 240);
  }
};

QTEST_MAIN(QtSurfaceTouchedTest)
#include "QtSurfaceTouchedTest.moc"
