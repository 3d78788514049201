// The Qt back end of the drawing layer: colours, pens, the not-XOR pen mode,
// text of the Symbol font, the Windows-1252 boundary and the paint box.
#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotState.h"
#include "drawing/qt/PaintBox.h"
#include "drawing/qt/QtSurface.h"
#include "drawing/qt/QtText.h"

using namespace cambrel;

namespace {

// Counts the pixels with a grey value below 128. QRect's bottom() and right() are the last row and
// column inside the rectangle, hence the <= in both loops.
int DarkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++n;
  return n;
}

}  // namespace

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  // Small figures are copied from images drawn once; the pixels must be
  // those of drawing the figure in place.
  void smallFiguresCoverTheSamePixelsAsDrawnInPlace() {
    // The triangle repeats its first point at the end, while the bow tie leaves its closing edge
    // to the polygon call and crosses itself at (45, 15).
    const std::vector<TPoint> triangle = {{20, 14}, {31, 14}, {25, 23}, {20, 14}};
    const std::vector<TPoint> bowTie = {{40, 10}, {50, 10}, {40, 20}, {50, 20}};
    for (const bool antialias : {false, true})
      for (const int width : {1, 2, 3}) {
        auto surfaceDraw = [&](DrawingSurface& s) {
          // The pen colour is left at the surface's default, which the reference drawing below
          // takes to be black.
          s.SetPenWidth(width);
          s.SetBrushColor(0x00FFFF);
          for (int copy = 0; copy < 2; ++copy) {
            const int dy = 30 * copy;  // the second copy comes from the cache
            std::vector<TPoint> t = triangle, b = bowTie;
            for (auto& p : t) p.y += dy;
            for (auto& p : b) p.y += dy;
            s.Polygon(t);
            s.Polygon(b);
            s.Ellipse(60, 10 + dy, 72, 22 + dy);
            s.Rectangle(5, 10 + dy, 15, 20 + dy);
          }
        };
        const QImage copied = RenderImage(80, 60, surfaceDraw, antialias);

        QImage direct(80, 60, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter p(&direct);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        // The reference pen has to repeat the surface's square caps and mitred joins, otherwise
        // the corners differ for the wider pens.
        p.setPen(QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The brush value 0x00FFFF is read as blue 0, green 255, red 255, so the matching QColor
        // is yellow.
        p.setBrush(QColor(255, 255, 0));
        for (int copy = 0; copy < 2; ++copy) {
          const int dy = 30 * copy;
          QPolygon t, b;
          for (auto q : triangle) t << QPoint(q.x, q.y + dy);
          for (auto q : bowTie) b << QPoint(q.x, q.y + dy);
          p.drawPolygon(t, Qt::OddEvenFill);
          p.drawPolygon(b, Qt::OddEvenFill);
          // The surface leaves out the right and bottom bounds, and Qt's outline reaches one pixel
          // beyond the QRect. Both take one off the corner: an ellipse from 60 to 72 covers pixels
          // 60 to 71 with a thin pen, so the QRect ends at 70.
          p.drawEllipse(QRect(QPoint(60, 10 + dy), QPoint(70, 20 + dy)));
          p.drawRect(QRect(QPoint(5, 10 + dy), QPoint(13, 18 + dy)));
        }
        p.end();
        if (!antialias) {
          QCOMPARE(copied, direct);
          continue;
        }
        // Smoothed edges are blended once more: a unit of difference at most.
        int largest = 0;
        for (int y = 0; y < 60; ++y)
          for (int x = 0; x < 80; ++x) {
            const QRgb a = copied.pixel(x, y), b = direct.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
          }
        QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
      }
  }

  // Lines go out in batches, those parallel to an axis as filled
  // rectangles; every pen width, direction, length and position, inside and
  // across the edges and a clip, must set the pixels stroking each line does.
  void batchedLinesCoverTheSamePixelsAsStrokedOneByOne() {
    std::vector<QLine> lines;
    for (int k = 0; k < 400; ++k) {
      // Starts run from -10 to 159 across and from -10 to 119 down, lengths from -20 to 69, so
      // lines go both ways and some leave the 160 x 120 image. For k = 1 this gives x 27, y 43 and
      // length -13, a vertical line from 43 up to 30.
      const int x = (k * 37) % 170 - 10, y = (k * 53) % 130 - 10, length = (k * 7) % 90 - 20;
      switch (k % 5) {
        case 0: lines.emplace_back(x, y, x + length, y); break;
        case 1: lines.emplace_back(x, y, x, y + length); break;
        case 2: lines.emplace_back(x, y, x + length, y + length / 3); break;
        // k % 3 - 1 gives lengths of -1, 0 and 1: k = 3, 13 and 8 in turn. These near-points are
        // mostly cap, where a filled rectangle could most easily differ from a stroke.
        case 3: lines.emplace_back(x, y, x + k % 3 - 1, y); break;
        default: lines.emplace_back(x, y, x, y + k % 3 - 1); break;
      }
    }
    // Both lines start before the image and end far beyond it, so they must be cut at both edges.
    lines.emplace_back(-5, 40, 700, 40);
    lines.emplace_back(30, -5, 30, 900);
    for (const bool clipped : {false, true})
      for (const int width : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const QImage batched = RenderImage(160, 120, [&](DrawingSurface& s) {
          if (clipped) s.SetClipRect(20, 15, 130, 100);
          s.SetPenWidth(width);
          s.SetPenColor(0x2040C0);
          for (const QLine& l : lines) {
            s.MoveTo(l.x1(), l.y1());
            s.LineTo(l.x2(), l.y2());
          }
        });
        QImage single(160, 120, QImage::Format_RGB32);
        single.fill(Qt::white);
        QPainter p(&single);
        // The surface's clip ends before 130 and 100, while a QRect made from two points includes
        // both, hence 129 and 99.
        if (clipped) p.setClipRect(QRect(QPoint(20, 15), QPoint(129, 99)));
        // The surface is expected to change its line ends with the width: square caps and mitred
        // joins up to 5, round ones from 6. The widths tested lie on both sides of that step.
        const bool narrow = width < 6;
        p.setPen(QPen(QBrush(QColor(0xC0, 0x40, 0x20)), width, Qt::SolidLine, narrow ? Qt::SquareCap : Qt::RoundCap,
                      narrow ? Qt::MiterJoin : Qt::RoundJoin));
        for (const QLine& l : lines) p.drawLine(l);
        p.end();
        QVERIFY2(batched == single, qPrintable(QString("width %1, clipped %2").arg(width).arg(clipped)));
      }
  }

  void coloursAreBlueGreenRed() {
    const QImage image = RenderImage(40, 20, [](DrawingSurface& s) {
      s.SetPenColor(0x0000FF);  // red
      s.SetBrushColor(0xFF0000);  // blue
      // The box covers pixels 0 to 19: the red outline lies on column 0, the blue fill inside it,
      // and column 20 stays white.
      s.Rectangle(0, 0, 20, 20);
      s.MoveTo(25, 10);
      s.LineTo(39, 10);
    });
    QCOMPARE(QColor(image.pixel(10, 10)), QColor(0, 0, 255));
    QCOMPARE(QColor(image.pixel(0, 10)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(30, 10)), QColor(255, 0, 0));
    // A box covers x1..x2-1, as on the canvas.
    QCOMPARE(QColor(image.pixel(20, 10)), QColor(Qt::white));
  }

  // Not-XOR sets each pixel to NOT (pen XOR pixel), so a second pass with the same pen undoes the
  // first. With the black pen, white FF becomes 00 and then FF again; the green line under the box
  // comes back in the same way.
  void notXorRubberBandDisappearsWhenDrawnTwice() {
    QImage image = RenderImage(50, 50, [](DrawingSurface& s) {
      s.SetPenColor(0x00FF00);
      s.MoveTo(0, 25);
      s.LineTo(49, 25);
    });
    const QImage before = image.copy();
    for (int i = 0; i < 2; ++i) {
      // Each pass has its own painter and surface on the same image, so the undoing depends on the
      // pixels alone and not on anything a surface remembers.
      QPainter painter(&image);
      QtSurface s(painter);
      s.SetPenMode(PenMode::NotXor);
      // Without the clear brush the inside would be filled as well, and not just the outline
      // drawn.
      s.SetBrushStyle(BrushStyle::Clear);
      s.Rectangle(5, 5, 40, 40);
      if (i == 0) QVERIFY(image != before);
    }
    QCOMPARE(image, before);
  }

  void symbolFontShowsGreekLetters() {
    TLogFont symbol;
    symbol.FaceName = "Symbol";
    QCOMPARE(DisplayText(symbol, "YFyf"), QString::fromUtf16(u"\u03A8\u03A6\u03C8\u03C6"));
    QCOMPARE(DisplayText(TLogFont(), "YF"), QStringLiteral("YF"));
    QCOMPARE(QtFontFor(TLogFont()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QtFontFor(symbol).pixelSize(), 16);

    // The run is measured as the psi it shows.
    const QImage image(10, 10, QImage::Format_RGB32);
    // The painter only gives the surface a device to measure on. Nothing is drawn through it, so
    // the const image keeps its pixels.
    QPainter painter(const_cast<QImage*>(&image));
    QtSurface s(painter);
    symbol.Height = 40;
    s.SetFont(symbol);
    const QFontMetricsF fm(QtFontFor(symbol), &image);
    QCOMPARE(s.TextExtent("Y").cx, qRound(fm.horizontalAdvance(QString::fromUtf16(u"\u03A8"))));
  }

  // Fonts and extents are kept from surface to surface; a kept extent is
  // the one Qt measures, and each font keeps its own.
  void keptTextExtentsAreThoseQtMeasures() {
    struct Case {
      const char* face;
      int height, weight, escapement;
    };
    // Each case after the first differs from it in one property: escapement, height, weight or
    // face. An extent kept without regard to that property would be handed to the wrong font.
    const Case cases[] = {{"Arial", 16, 400, 0}, {"Arial", 16, 400, 450}, {"Arial", 23, 400, 0},
                          {"Arial", 16, 700, 0}, {"Symbol", 16, 400, 0},  {"Courier New", 16, 400, 0}};
    QImage image(10, 10, QImage::Format_RGB32);
    // The second pass asks for the same texts again, now that the first has measured them all.
    for (int pass = 0; pass < 2; ++pass)
      for (const Case& c : cases)
        for (const char* text : {"Yf 0.95", "Yf 0.9", "1,05"}) {
          // A new surface for every text means that a kept extent has to outlive the surface that
          // measured it.
          QPainter painter(&image);
          QtSurface s(painter);
          TLogFont font;
          font.FaceName = c.face, font.Height = c.height, font.Weight = c.weight, font.Escapement = c.escapement;
          s.SetFont(font);
          const QFontMetricsF fm(QtFontFor(font), &image);
          const TextSize size = s.TextExtent(text);
          // The case with an escapement is held to the same formula, so the size is taken along
          // the text and is not that of the turned box.
          QCOMPARE(size.cx, qRound(fm.horizontalAdvance(DisplayText(font, text))));
          QCOMPARE(size.cy, qRound(fm.height()));
        }
  }

  // Byte 80 tells Windows-1252 from Latin-1: it must become the euro sign U+20AC and not U+0080.
  // On the way back, a character without a byte in the code page, such as psi, turns into a
  // question mark.
  void cp1252Boundary() {
    const std::string bytes = "Flow \xA7ref \xE4 \x80";
    const QString text = QStringFromCp1252(bytes);
    QCOMPARE(text, QString::fromUtf16(u"Flow \u00A7ref \u00E4 \u20AC"));
    QCOMPARE(Cp1252FromQString(text), bytes);
    QCOMPARE(Cp1252FromQString(QString::fromUtf16(u"\u03A8")), std::string("?"));
  }

  void markedUpTextIsDrawn() {
    TPlotState ps;
    const QImage image = RenderImage(400, 100, [&](DrawingSurface& s) {
      WriteString(s, ps, TLogFont(), 13, 30, 10, 10, 0, 0, "Work Coefficient #$Y");
    });
    QVERIFY(ps.DrawingErrors.empty());
    // The text must leave its ink in rows 10 to 49 and none in rows 60 to 99, so a misplaced or
    // oversized run fails too.
    QVERIFY(DarkPixels(image, QRect(10, 10, 380, 40)) > 100);
    QCOMPARE(DarkPixels(image, QRect(0, 60, 400, 40)), 0);
  }

  void paintBoxDrawsFeedbackOverItsPicture() {
    PaintBox box;
    // The size is set first because the painter is handed the box's width and height: 80 rows put
    // its line at row 40.
    box.resize(100, 80);
    int redraws = 0;
    connect(&box, &PaintBox::redrawn, [&] { ++redraws; });
    box.SetPainter([](DrawingSurface& s, int w, int h) {
      s.MoveTo(0, h / 2);
      s.LineTo(w, h / 2);
    });
    QVERIFY(redraws >= 1);
    QCOMPARE(box.Image().size(), QSize(100, 80));
    QCOMPARE(QColor(box.Image().pixel(50, 40)), QColor(Qt::black));
    box.DrawOver([](DrawingSurface& s) {
      s.SetPenMode(PenMode::NotXor);
      s.MoveTo(50, 0);
      s.LineTo(50, 79);
    });
    // Row 10 lies away from the picture's line. Where the two black lines cross at row 40, not-XOR
    // would turn black back to white.
    QCOMPARE(QColor(box.Image().pixel(50, 10)), QColor(Qt::black));
    box.Redraw();  // the feedback is gone with the next full drawing
    QCOMPARE(QColor(box.Image().pixel(50, 10)), QColor(Qt::white));
  }

  // One counter serves all three boxes, so each expected total includes the drawings made before
  // it.
  void paintBoxSetForShowDrawsOnceWhenFirstNeeded() {
    int drawings = 0;
    auto line = [&](DrawingSurface& s, int w, int h) {
      ++drawings;
      s.MoveTo(0, h / 2);
      s.LineTo(w, h / 2);
    };
    PaintBox shown;
    shown.resize(100, 80);
    shown.SetPainterForShow(line);
    QCOMPARE(drawings, 0);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // The paint event may still be waiting after the window is exposed; handling it here makes the
    // count below final.
    QCoreApplication::processEvents();
    QCOMPARE(QColor(shown.Image().pixel(50, 40)), QColor(Qt::black));
    QCOMPARE(drawings, 1);
    // Resized, it is drawn again as it is next painted, once.
    shown.resize(120, 90);
    // Two resizes before events are handled must cost one drawing, made at the last size: a height
    // of 100 puts the line at row 50.
    shown.resize(140, 100);
    QCOMPARE(drawings, 1);
    QCoreApplication::processEvents();
    QCOMPARE(drawings, 2);
    QCOMPARE(QColor(shown.Image().pixel(70, 50)), QColor(Qt::black));

    // Asked for, or drawn over, before it was ever shown.
    PaintBox hidden, drawnOver;
    for (PaintBox* box : {&hidden, &drawnOver}) {
      box->resize(100, 80);
      box->SetPainterForShow(line);
    }
    QCOMPARE(QColor(hidden.Image().pixel(50, 40)), QColor(Qt::black));
    // DrawOver must first make the missing picture. The pixel checked, (10, 40), lies on the
    // picture's line and not on the one drawn over it. Two drawings for the shown box and one for
    // each of these make four.
    drawnOver.DrawOver([](DrawingSurface& s) {
      s.MoveTo(50, 0);
      s.LineTo(50, 10);
    });
    QCOMPARE(QColor(drawnOver.Image().pixel(10, 40)), QColor(Qt::black));
    QCOMPARE(drawings, 4);
  }
};

QTEST_MAIN(QtSurfaceTest)
#include "QtSurfaceTest.moc"
