// The anti-aliased layer on the Qt surface: fractional positions drawn
// anti-aliased, pixel centres at whole coordinates, fractional text sizes,
// the plot-area clip left for the caller, and the paint box's backing image.
#include <QImage>
#include <QtTest>
#include <set>

#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtSurface.h"
#include "drawing/qt/QtText.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

std::set<int> GreyLevels(const QImage& image, const QRect& area) {
  std::set<int> levels;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) levels.insert(qGray(image.pixel(x, y)));
  return levels;
}

struct Map {
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  Map() {
    for (int i = 1; i <= 3; ++i) {
      n[i] = 6;
      for (int k = 1; k <= 6; ++k) x[i][k] = static_cast<float>(i + k), y[i][k] = static_cast<float>(i * k);
    }
  }
  GDIDiagramArgs Args() const {
    GDIDiagramArgs a;
    a.XValues = &x, a.YValues = &y, a.PointCount = n;
    a.FirstLine = 1, a.LastLine = 3;
    a.XTitle = 'x', a.YTitle = 'y';
    return a;
  }
};

}  // namespace

class QtSurfaceFractionalTest : public QObject {
  Q_OBJECT

 private slots:
  void fractionalLinesAreAntiAliasedCanvasLinesAreNot() {
    const QImage image = RenderImage(100, 50, [](DrawingSurface& s) {
      s.SetPenColor(0);
      s.MoveTo(0, 0);
      s.LineTo(49, 40);
      s.LineF(50, 0, 99, 40);
    });
    QCOMPARE(GreyLevels(image, QRect(0, 0, 49, 50)).size(), std::size_t{2});
    QVERIFY(GreyLevels(image, QRect(51, 0, 49, 50)).size() > 5);
  }

  void oneUnitLineAtAWholePositionCoversOneRow() {
    const QImage image = RenderImage(40, 20, [](DrawingSurface& s) {
      s.SetPenColor(0);
      s.SetPenWidthF(1);
      s.LineF(5, 10, 35, 10);
    });
    QCOMPARE(qGray(image.pixel(20, 10)), 0);
    QCOMPARE(qGray(image.pixel(20, 9)), 255);
    QCOMPARE(qGray(image.pixel(20, 11)), 255);
  }

  // Markers at fractional positions come from images made at the nearest
  // quarter pixel: at quarter positions they match the figure drawn in place
  // but for the one more blending of smoothed edges; elsewhere an edge moves
  // by an eighth of a pixel at most.
  void fractionalMarkersMatchTheFigureDrawnInPlace() {
    const std::vector<TRealPoint> star = {{16, 10}, {12.25, 13.75}, {10, 6}, {7.75, 13.75}, {4, 10}};
    for (const double shift : {0.0, 0.25, 0.5, 0.75, 0.3})
      for (const double width : {0.5, 1.0, 2.5}) {
        auto shifted = [&](int copy) {
          std::vector<TRealPoint> p = star;
          for (TRealPoint& q : p) q.x += shift + 20 * copy, q.y += shift;
          return p;
        };
        const QImage copied = RenderImage(70, 30, [&](DrawingSurface& s) {
          s.SetPenWidthF(width);
          s.SetBrushColor(0x00FFFF);
          for (int copy = 0; copy < 3; ++copy) {  // the later copies from the cache
            s.PolygonF(shifted(copy));
            const TRealPoint c = shifted(copy)[2];
            s.EllipseF(c.x - 2.5, c.y + 12, c.x + 2.5, c.y + 17);
          }
        });
        QImage direct(70, 30, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter p(&direct);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QBrush(Qt::black), width < 1 ? 0 : width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(QColor(255, 255, 0));
        for (int copy = 0; copy < 3; ++copy) {
          QPolygonF poly;
          for (const TRealPoint& q : shifted(copy)) poly << QPointF(q.x + 0.5, q.y + 0.5);
          p.drawPolygon(poly, Qt::OddEvenFill);
          const QPointF c = poly[2];
          p.drawEllipse(QRectF(QPointF(c.x() - 2.5, c.y() + 12), QPointF(c.x() + 2.5, c.y() + 17)));
        }
        p.end();
        int largest = 0;
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 70; ++x) {
            const QRgb a = copied.pixel(x, y), b = direct.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
          }
        const bool onQuarter = shift * 4 == std::floor(shift * 4);
        QVERIFY2(largest <= (onQuarter ? 2 : 64), qPrintable(QString("shift %1 width %2: %3").arg(shift).arg(width).arg(largest)));
      }
  }

  // A grid line at a fractional position covers one row of pixels fully
  // while sharp lines are asked for, and two rows partly otherwise; slanted
  // lines stay smooth.
  void sharpAxisLinesCoverOneRow() {
    for (const bool sharp : {false, true}) {
      const QImage image = RenderImage(40, 40, [&](DrawingSurface& s) {
        s.SetPenColor(0);
        s.SetPenWidthF(1);
        s.SetSharpAxisLines(sharp);
        s.LineF(5, 10.5, 35, 10.5);
        s.LineF(20.5, 15, 20.5, 35);
        s.LineF(5, 15, 15, 35);
        s.SetSharpAxisLines(false);
      });
      std::set<int> row, column;
      for (int x = 10; x < 30; ++x) row.insert(qGray(image.pixel(x, 10))), row.insert(qGray(image.pixel(x, 11)));
      for (int y = 20; y < 30; ++y) column.insert(qGray(image.pixel(20, y))), column.insert(qGray(image.pixel(21, y)));
      const std::set<int> oneRow = {0, 255};
      QCOMPARE(row == oneRow, sharp);
      QCOMPARE(column == oneRow, sharp);
      QVERIFY(GreyLevels(image, QRect(4, 14, 12, 22)).size() > 3);
    }
    // Canvas lines and sharp lines between them keep their order and pens.
    const QImage mixed = RenderImage(40, 20, [](DrawingSurface& s) {
      s.SetSharpAxisLines(true);
      s.SetPenColor(0x0000FF);
      s.SetPenWidthF(1);
      s.LineF(0, 5, 39, 5);
      s.SetPenColor(0xFF0000);
      s.SetPenWidth(3);
      s.MoveTo(20, 0);
      s.LineTo(20, 19);
      s.SetPenColor(0x00FF00);
      s.SetPenWidthF(1);
      s.LineF(0, 10, 39, 10);
      s.SetSharpAxisLines(false);
    });
    QCOMPARE(mixed.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(mixed.pixel(20, 5), qRgb(0, 0, 255));
    QCOMPARE(mixed.pixel(20, 10), qRgb(0, 255, 0));
    QCOMPARE(mixed.pixel(20, 15), qRgb(0, 0, 255));
  }

  void textSizesKeepTheirFractions() {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface s(painter);
    const TextSizeF a = s.TextExtentF(20, "Pressure Ratio"), b = s.TextExtentF(21, "Pressure Ratio");
    QVERIFY(a.cx > 100);
    QVERIFY(qAbs(b.cx / a.cx - 1.05) < 0.005);
    QVERIFY(qAbs(b.cy / a.cy - 1.05) < 0.005);
    // Trailing blanks count: words are drawn one after the other.
    QVERIFY(s.TextExtentF(20, "a ").cx > s.TextExtentF(20, "a").cx + 3);
  }

  void keptTextSizesAreWhatQtMeasures() {
    // The advances are kept across surfaces per font, size and device
    // resolution: each is the very value the font's metrics give, also when
    // an image of another resolution or another font asks for the same text.
    struct Case {
      const char* face;
      int weight;
      double em;
      int dotsPerMetre;
      const char* text;
    };
    const Case cases[] = {{"Arial", 400, 20, 3780, "Pressure Ratio"}, {"Arial", 400, 20, 7559, "Pressure Ratio"},
                          {"Arial", 700, 20, 3780, "Pressure Ratio"}, {"Arial", 400, 20.5, 3780, "Pressure Ratio"},
                          {"Times New Roman", 400, 13.25, 3780, "0.875"}, {"Symbol", 400, 16, 3780, "abc"}};
    for (int pass = 0; pass < 2; ++pass)
      for (const Case& c : cases) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.setDotsPerMeterX(c.dotsPerMetre), image.setDotsPerMeterY(c.dotsPerMetre);
        QPainter painter(&image);
        QtSurface s(painter);
        TLogFont font;
        font.FaceName = c.face, font.Weight = c.weight;
        s.SetFont(font);
        const QFontMetricsF metrics(QtFractionalFont(font, c.em, image.logicalDpiY()), &image);
        const double expected = metrics.horizontalAdvance(DisplayText(font, c.text));
        QVERIFY2(s.TextExtentF(c.em, c.text).cx == expected, c.face);  // exactly, not within a tolerance
        QVERIFY2(s.TextExtentF(c.em, c.text).cx == expected, c.face);
      }
  }

  void diagramLeavesTheClipForTheCallersDrawing() {
    Map m;
    TPlotState ps;
    GDIState gs;
    PictureSettings pictures;
    QImage image = RenderImage(400, 300, [&](DrawingSurface& s) {
      GDIGraphics g{&s, ps, gs, pictures};
      GDIClearPicture(g);
      GDIDiagramArgs a = m.Args();
      a.Right = 400, a.Bottom = 280;
      a.LineColor = 0xFF0000;
      GDIDiagram(g, a);
      // A red line across the whole surface shows only inside the plot area.
      s.SetPenColor(0x0000FF);
      s.SetPenWidthF(3);
      s.LineF(0, ps.Yorigin - ps.Ypixels / 2.0, 400, ps.Yorigin - ps.Ypixels / 2.0);
    });
    const int y = ps.Yorigin - ps.Ypixels / 2;
    QCOMPARE(QColor(image.pixel(ps.Xorigin + ps.Xpixels / 2, y)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(ps.Xorigin / 2, y)), QColor(0xF0, 0xF8, 0xFF));
  }

  void paintBoxShowsTheAntiAliasedPicture() {
    Map m;
    TPlotState ps;
    GDIState gs;
    PictureSettings pictures;
    PaintBox box;
    box.resize(300, 200);
    box.SetPainter([&](DrawingSurface& s, int width, int height) {
      GDIGraphics g{&s, ps, gs, pictures};
      GDIClearPicture(g);
      GDIDiagramArgs a = m.Args();
      a.Right = width, a.Bottom = height - 20;
      a.GridMode = 1;
      GDIDiagram(g, a);
    });
    const QImage& image = box.Image();
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(0xF0, 0xF8, 0xFF));
    QVERIFY(GreyLevels(image, QRect(ps.Xorigin + 2, ps.Yorigin - ps.Ypixels + 2, ps.Xpixels - 4, ps.Ypixels - 4))
                .size() > 10);
  }
};

QTEST_MAIN(QtSurfaceFractionalTest)
#include "QtSurfaceFractionalTest.moc"
