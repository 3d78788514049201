// Printing a picture of the anti-aliased layer into a PDF file: the page in
// millimetres, line widths of the printer, the numbers of the screen.
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "drawing/core/GDIDiagram.h"
#include "drawing/qt/GDIPrint.h"
#include "drawing/qt/QtSurface.h"
#include "model/MapModel.h"

using namespace cambrel;

class GDIPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void printsTheScreenPictureOnAPageInMillimetres() {
    TMapMatrix x{}, y{};
    GDIDiagramArgs a;
    a.XValues = &x, a.YValues = &y;
    // Curves and points count from 1. Curve 1 gets the points (1, 1), (2, 4) and (3, 9).
    a.PointCount[1] = 3;
    for (int k = 1; k <= 3; ++k) x[1][k] = static_cast<float>(k), y[1][k] = static_cast<float>(k * k);
    a.FirstLine = a.LastLine = 1;
    a.XTitle = 'x', a.YTitle = 'y';
    TPlotState ps;
    GDIState gs;
    PictureSettings pictures;
    // The screen picture is drawn first, to have axis numbers for the printed one to match.
    RenderImage(800, 500, [&](DrawingSurface& s) {
      GDIGraphics g{&s, ps, gs, pictures};
      a.Right = 800, a.Bottom = 480;
      GDIDiagram(g, a);
    });
    // A copy, because the print below draws with the same ps and sets its labels again.
    const TickLabelArray screenNumbers = ps.XTickLabels;

    const std::string path = (std::filesystem::temp_directory_path() / "cambrel-gdi-print.pdf").string();
    std::filesystem::remove(path);
    QPrinter printer(QPrinter::HighResolution);
    // With the suffix .pdf Qt writes a PDF file and needs no printer.
    printer.setOutputFileName(QString::fromStdString(path));
    double width = 0, unit = 0;
    bool printing = false;
    const bool ok = PrintGDIPicture(printer, gs, [&](DrawingSurface& s, double left, double top, double right,
                                                     double bottom) {
      GDIGraphics g{&s, ps, gs, pictures};
      a.Left = left, a.Top = top, a.Right = right, a.Bottom = bottom;
      GDIDiagram(g, a);
      // Noted during the drawing, because the printing state holds only that long: gs.Printing is
      // false again once the call has returned.
      width = right - left;
      unit = gs.LineWidthUnit;
      printing = gs.Printing;
    });
    QVERIFY(ok);
    QVERIFY(printing);
    QVERIFY(!gs.Printing);
    // A landscape A4 or Letter page less its margins, in millimetres.
    QVERIFY(width > 230 && width < 300);
    // Line widths follow the page: a width of 280 mm gives a unit of 0.196 mm.
    QCOMPARE(unit, 0.0007 * width);
    QCOMPARE(ps.XTickLabels, screenNumbers);
    // The axis length is now in millimetres too. A value in printer dots would be far above this
    // range.
    QVERIFY(ps.Xpixels > 150 && ps.Xpixels < 300);

    std::ifstream in(path, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    QCOMPARE(head, std::string("%PDF-"));
    std::filesystem::remove(path);
  }
};

QTEST_MAIN(GDIPrintTest)
#include "GDIPrintTest.moc"
