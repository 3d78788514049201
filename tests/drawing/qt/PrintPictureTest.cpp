// Printing into a PDF file: one landscape page with the picture on it.
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "drawing/core/Lines.h"
#include "drawing/qt/PrintPicture.h"

using namespace cambrel;

class PrintPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void printingToAFileGivesALandscapePdfPage() {
    const std::string path = (std::filesystem::temp_directory_path() / "cambrel-print.pdf").string();
    // A file left by an earlier run goes first, so the header read at the end can only come from
    // this print.
    std::filesystem::remove(path);
    QPrinter printer(QPrinter::HighResolution);
    // No output format is set here: Qt picks PDF from the .pdf suffix, which the format check
    // below relies on.
    printer.setOutputFileName(QString::fromStdString(path));
    int width = 0, height = 0, calls = 0;
    const bool ok = PrintPicture(printer, [&](DrawingSurface& s, std::int32_t left, std::int32_t top,
                                              std::int32_t right, std::int32_t bottom) {
      ++calls;
      width = right - left, height = bottom - top;
      s.MoveTo(left, top);
      s.LineTo(right, bottom);
      // A failing QCOMPARE returns from this lambda only, so the test function still goes on to
      // its own checks.
      QCOMPARE(s.ClipRight(), right);
    });
    QVERIFY(ok);
    QCOMPARE(calls, 1);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(width > height);
    // The strip below the rectangle keeps the page stamp on the page.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QCOMPARE(height, page.height() - PageStampStrip(page.height()));

    std::ifstream in(path, std::ios::binary);
    // The buffer starts as five zero bytes, so a missing or empty file fails the comparison with
    // "%PDF-".
    std::string head(5, '\0');
    in.read(head.data(), 5);
    QCOMPARE(head, std::string("%PDF-"));
    std::filesystem::remove(path);
  }
};

QTEST_MAIN(PrintPictureTest)
#include "PrintPictureTest.moc"
