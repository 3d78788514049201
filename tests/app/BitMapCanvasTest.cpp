// The digitizer's drawing area.
#include <QtTest>

#include "app/BitMapCanvas.h"

using namespace cambrel;

class BitMapCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  // The digitizer's blank picture is made when first drawn on.
  void digitizerStartsWithoutAPicture() {
    BitMapCanvas canvas;
    QVERIFY(canvas.Picture().isNull());
    QCOMPARE(canvas.size(), QSize(800, 600));
    canvas.Redraw();
    QCOMPARE(canvas.Picture().size(), QSize(800, 600));
    QCOMPARE(canvas.Picture().pixel(10, 10), qRgb(255, 255, 255));
  }
};

QTEST_MAIN(BitMapCanvasTest)
#include "BitMapCanvasTest.moc"
