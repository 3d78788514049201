// The core-stream efficiency window: the modes of its activations, the
// backbone handles and bars on the Contours page, Exit against the close box,
// a core map saved and read back, and the Map page printed and copied.

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../../model/MapTestMaps.h"
#include "../../ui/WindowFixture.h"
#include "drawing/core/EmfFormat.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "model/MapDataReader.h"
#include "model/SmoothLinesSave.h"
#include "model/TextFile.h"
#include "shaping/core/InnerEffMapPictures.h"
#include "shaping/qt/InnerEffMap.h"
#include "ui/PicturePane.h"

using namespace cambrel;

namespace {

// Drives the core-stream efficiency window on a compressor test map: handles and bars change the
// logic's shape, the shape is turned into the map's GridEfficiency2, and the exits, the
// smooth-data file, the clipboard and the printer take the result from there. The first activation
// opens for modifying and a second one of the same window opens locked, so tests close and reopen
// to reach the locked state. Spoil and Spoilt tell whether the table was recomputed in between.
// The byte helpers check a copied metafile record by record.
struct Window : test::WindowFixture<TInnerEffMap> {
  explicit Window(std::unique_ptr<MapModel> map = testmaps::CompressorTestMap()) : WindowFixture(std::move(map)) {}
  InnerEffMapLogic& logic() { return form.Logic(); }
  QPoint P01() { return {logic().p01.x, logic().p01.y}; }
  void Press(QPoint at) { QTest::mousePress(form.ContourPaintBox, Qt::LeftButton, {}, at); }
  void Release(QPoint at) { QTest::mouseRelease(form.ContourPaintBox, Qt::LeftButton, {}, at); }
  void Move(QPoint to) {
    // A move during a drag has no button as its cause but the left one as held, and the event is
    // built that way. sendEvent delivers it before returning, so the logic can be checked on the
    // next line.
    QMouseEvent move(QEvent::MouseMove, to, form.ContourPaintBox->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(form.ContourPaintBox, &move);
  }
  // No recomputed efficiency is -5, so the value survives exactly as long as the table is left
  // alone. It is exact in a float, which makes the comparison with == reliable.
  void Spoil() { m.GridEfficiency2[1][1] = -5; }
  bool Spoilt() const { return m.GridEfficiency2[1][1] == -5; }
};

// QByteArray holds char, which may be signed; as unsigned bytes, values from 0x80 up are not
// sign-extended when U32 shifts them together.
std::vector<std::uint8_t> Bytes(const QByteArray& a) { return {a.begin(), a.end()}; }

// Reads four bytes, lowest first, at any offset: 10 02 00 00 gives 0x210, or 528. at() throws
// beyond the end instead of reading on.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(b.at(at + k)) << (8 * k);
  return v;
}
std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

// What every enhanced metafile must be: records of sizes that are multiples
// of 4 and add up to the file, the header first with the file's size and
// record count, the end record last. Returns the number of records, 0 when
// the file is not sound.
std::size_t SoundEmfRecords(const std::vector<std::uint8_t>& b) {
  std::size_t at = 0, records = 0;
  std::uint32_t last = 0;
  // A record starts with its type and its size, four bytes each, so fewer than 8 remaining bytes
  // cannot hold one. They end the loop and are caught by the size check after it.
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    // The lower limit also keeps the loop moving: a size of 0 would leave at where it is for ever.
    if (size < 8 || size % 4 != 0 || at + size > b.size()) return 0;
    if (records == 0 && U32(b, at) != emf::Header) return 0;
    last = U32(b, at);
    at += size;
    ++records;
  }
  // Empty input never enters the loop and is refused here, since last is still 0 and no end
  // record.
  if (at != b.size() || last != emf::Eof) return 0;
  // In the header the signature stands at offset 40, the file size at 48 and the record count at
  // 52.
  if (U32(b, 48) != b.size() || U32(b, 52) != records || U32(b, 40) != emf::Signature) return 0;
  return records;
}

}  // namespace

class InnerEffMapTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensModifyingThenLockedAndResetModifiesAgain();
  void TheFirstHandleSnapsToALineBetweenTheOuterOnes();
  void APressBesideAHandleStartsNoDragButItsReleaseRecomputes();
  void LockedMouseAndBarsDoNothing();
  void ExitCommandsMakeTheMapCarryItsCoreTableTheCloseBoxDoesNot();
  void ACoreMapSavedAndReadBackOpensLocked();
  void TheMapIsCopiedAsAnEnhancedMetafile();
  void TheMapIsPrintedLandscape();
  void EveryPageDraws();
  void ABarThatStopsShortSaysWhyUnderItsPicture();
};

void InnerEffMapTest::OpensModifyingThenLockedAndResetModifiesAgain() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Core Stream Efficiency"));
  QCOMPARE(w.form.PageControl1->currentIndex(), 0);
  QCOMPARE(w.form.ModifyBtn->text(), QStringLiteral("Modify"));
  QVERIFY(w.form.ModifyBtn->isChecked());
  QVERIFY(w.form.upperTrackbar->isEnabled() && w.form.LowerTrackBar->isEnabled());
  w.form.upperTrackbar->setValue(50);
  // The slope is the square of bar / 100: 50 gives 0.25, and the resting 100 gives 1.
  QCOMPARE(w.logic().Shape.UpperSlope, 0.25);
  w.form.close();
  // The form outlives its closing, so the bar can still be read; it has gone back to its rest.
  QCOMPARE(w.form.upperTrackbar->value(), 100);

  w.Open();
  QCOMPARE(w.form.ModifyBtn->text(), QStringLiteral("Reset"));
  QVERIFY(!w.form.ModifyBtn->isChecked());
  // On the second activation the window is locked until Reset is clicked, which turns the button
  // back into Modify without asking.
  QVERIFY(!w.form.upperTrackbar->isEnabled() && !w.form.PageControl2->isEnabled());
  w.form.ModifyBtn->click();
  QCOMPARE(w.form.ModifyBtn->text(), QStringLiteral("Modify"));
  QVERIFY(w.form.ModifyBtn->isChecked());
  QVERIFY(w.form.LowerTrackBar->isEnabled());
  QVERIFY(w.prompts.Texts().empty());
}

void InnerEffMapTest::TheFirstHandleSnapsToALineBetweenTheOuterOnes() {
  // Lines at 0.5 .. 1.1: dropped beyond either end the handle stands on line
  // 2 or 6; on the way the square follows the mouse.
  struct Case { int dx; int line; };
  for (const Case c : {Case{-2000, 2}, Case{2000, 6}}) {
    Window w;
    w.Open();
    const QPoint from = w.P01();
    w.Press(from);
    QVERIFY(w.logic().Drawing);
    const QPoint to(from.x() + c.dx, from.y() + 30);
    w.Move(to);
    // During the drag the square keeps the raw mouse position; snapping to a line waits for the
    // release.
    QCOMPARE(w.logic().OldPoint.x, to.x());
    w.Release(to);
    QVERIFY(!w.logic().Drawing);
    QCOMPARE(w.logic().HandleLine, c.line);
    QVERIFY(w.logic().Shape.BetaBackbone[1] < w.logic().Shape.BetaBackbone[7] ||
            w.logic().Shape.BetaBackbone[1] == w.logic().Shape.BetaBackbone[7]);
    // The backbone must pass through the handle on the line it snapped to. The table stores
    // floats, so y01 is narrowed before comparing.
    QCOMPARE(w.logic().Shape.BetaBackbone[c.line], static_cast<float>(w.logic().y01));
  }
}

void InnerEffMapTest::APressBesideAHandleStartsNoDragButItsReleaseRecomputes() {
  struct Case { int dx, dy; bool picks; };
  // The catch area is a square reaching 5 pixels each way, edges included: (5, -5) picks although
  // it is about 7 pixels off, while 6 along one axis misses.
  for (const Case c : {Case{5, -5, true}, Case{6, 0, false}, Case{0, 6, false}}) {
    Window w;
    w.Open();
    const QPoint p01 = w.P01();
    w.Press(p01 + QPoint(c.dx, c.dy));
    QCOMPARE(w.logic().Drawing, c.picks);
    if (c.picks) continue;
    w.Spoil();
    // The release is 40 pixels lower than the press. With no handle picked the table is still
    // recomputed, but the handle must not follow.
    w.Release(p01 + QPoint(c.dx, c.dy + 40));
    QVERIFY(!w.Spoilt());
    QCOMPARE(w.P01(), p01);
  }
}

void InnerEffMapTest::LockedMouseAndBarsDoNothing() {
  Window w;
  w.Open();
  w.form.close();
  w.Open();
  QCOMPARE(w.form.ModifyBtn->text(), QStringLiteral("Reset"));
  const Parameter_Values backbone = w.logic().Shape.BetaBackbone;
  w.Spoil();
  const QPoint p01 = w.P01();
  w.Press(p01);
  QVERIFY(!w.logic().Drawing);
  w.Release(p01 + QPoint(0, 60));
  // setValue works on a disabled slider too and emits its signal, so the window itself has to
  // ignore the change while locked.
  w.form.LowerTrackBar->setValue(10);
  // The spoilt value is still there, so neither the release nor the bar started a recomputation.
  QVERIFY(w.Spoilt());
  QVERIFY(w.logic().Shape.BetaBackbone == backbone);
  QCOMPARE(w.logic().Shape.LowerSlope, 1.0);
}

void InnerEffMapTest::ExitCommandsMakeTheMapCarryItsCoreTableTheCloseBoxDoesNot() {
  // Cases 0 to 2 are the exit buttons of the three pages, each clicked with its page in front;
  // case 3 is the menu's Exit.
  for (int k = 0; k < 4; ++k) {
    Window w;
    w.Open();
    if (k < 3) w.form.PageControl1->setCurrentIndex(k);
    QPushButton* buttons[] = {w.form.CloseBtn1, w.form.CloseBtn2, w.form.CloseBtn3};
    if (k < 3)
      buttons[k]->click();
    else
      w.form.Exit1->trigger();
    QVERIFY2(w.m.CoreEffTablePresent, std::to_string(k).c_str());
    QVERIFY(!w.form.isVisible());
  }
  Window w;
  w.Open();
  w.form.close();
  QVERIFY(!w.form.isVisible());
  QVERIFY(!w.m.CoreEffTablePresent);
  // Escape is no way out that would leave the table behind.
  w.Open();
  QTest::keyClick(&w.form, Qt::Key_Escape);
  QVERIFY(w.form.isVisible());
  QVERIFY(!w.m.CoreEffTablePresent);
  // This opening is the second one and therefore locked; Exit marks the table as present all the
  // same.
  w.form.CloseBtn1->click();
  QVERIFY(w.m.CoreEffTablePresent);
}

void InnerEffMapTest::ACoreMapSavedAndReadBackOpensLocked() {
  Window w;
  w.Open();
  // Moves the core table away from its default, so that the comparison after reading cannot
  // succeed with a freshly computed table.
  w.form.upperTrackbar->setValue(150);
  w.form.CloseBtn1->click();
  std::vector<std::string> lines;
  QVERIFY(!WriteSmoothLinesFile(w.m, lines));
  QVERIFY(lines.front().rfind("33 ", 0) == 0);
  // The process id in the name keeps test runs going on side by side out of each other's file.
  const std::string path = QDir(QDir::tempPath()).filePath(QStringLiteral("inner-eff-%1.SMO").arg(QCoreApplication::applicationPid())).toStdString();
  {
    // Binary mode writes the line ends as given on every platform, and the block closes the file
    // before it is read.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  }

  Window back;  // the same overall map, its core efficiency from the file
  back.m.SmoothDataMode = true;
  QCOMPARE(ReadMapDataFile(path, back.m, back.prompts).ErrorCode, 0);
  std::filesystem::remove(path);
  QVERIFY(back.m.CoreEffTablePresent);
  back.Open();
  // Here the very first activation is locked, because the map already carries a core table from
  // the file.
  QCOMPARE(back.form.ModifyBtn->text(), QStringLiteral("Reset"));
  // The values went through text and back, hence a tolerance instead of equality.
  for (int j = 1; j <= 11; ++j) QVERIFY(std::abs(back.m.GridEfficiency2[7][j] - w.m.GridEfficiency2[7][j]) < 1e-6);
  // Apply in the locked mode moves the line's row only, by the apex's change.
  const TMapMatrix before = back.m.GridEfficiency2;
  back.form.PageControl1->setCurrentIndex(1);
  back.m.CurrentSpeedLine = 3;
  back.form.PeakEffTrackBar->setValue(-100);
  back.form.ApplyPeakEffBtn->click();
  for (int j = 1; j <= 11; ++j) {
    // The bar at -100 means +0.05, and each of the 11 points of row 3 gets the same amount. Row 4
    // stands for the untouched neighbours and must be exactly equal.
    QVERIFY(std::abs(back.m.GridEfficiency2[3][j] - (before[3][j] + 0.05f)) < 1e-6);
    QCOMPARE(back.m.GridEfficiency2[4][j], before[4][j]);
  }
  QCOMPARE(back.form.PeakEffTrackBar->value(), 0);
}

void InnerEffMapTest::TheMapIsCopiedAsAnEnhancedMetafile() {
  Window w;
  w.Open();
  w.form.PageControl1->setCurrentIndex(2);
  const QString temporary = QDir(QDir::tempPath()).filePath(QString::fromLatin1(ClipboardMetafileName));
  QFile leftOver(temporary);
  // An empty file is planted under the temporary name: copying has to cope with one left over and
  // must have removed it at the end.
  QVERIFY(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  // Cleared first, so that what is read below can only come from this copy.
  QApplication::clipboard()->clear();
  w.form.CopyToClipboardBtn->click();
  QVERIFY(w.prompts.Texts().empty());
  const std::vector<std::uint8_t> emfBytes =
      Bytes(QApplication::clipboard()->mimeData()->data(QString::fromLatin1(EmfMimeType)));
  QVERIFY(!QApplication::clipboard()->image().isNull());
  QVERIFY(SoundEmfRecords(emfBytes) > 10);
  // The frame, in 0.01 mm, is 970 x 727 pixels of the reference device.
  const double frameWidth = (I32(emfBytes, 32) - I32(emfBytes, 24)) * I32(emfBytes, 72) / (I32(emfBytes, 80) * 100.0);
  const double frameHeight = (I32(emfBytes, 36) - I32(emfBytes, 28)) * I32(emfBytes, 76) / (I32(emfBytes, 84) * 100.0);
  QVERIFY(std::abs(frameWidth - 970) < 1.5 && std::abs(frameHeight - 727) < 1.5);
  // The picture goes inside (24, 18)-(946, 709).
  const RectF r = ClipboardPictureRect(ClipboardPageWidth, ClipboardPageHeight);
  // Against the 970 x 727 frame this leaves equal margins on opposite sides: 24 left and right, 18
  // above and below.
  QCOMPARE(r.Left, 24.0);
  QCOMPARE(r.Top, 18.0);
  QCOMPARE(r.Right, 946.0);
  QCOMPARE(r.Bottom, 709.0);
  QVERIFY(!QFile::exists(temporary));

  // Another program reads it.
  const QString copy = QDir(QDir::tempPath()).filePath(QStringLiteral("inner-eff-%1.emf").arg(QCoreApplication::applicationPid()));
  const QString svg = copy + QStringLiteral(".svg");
  {
    std::ofstream out(copy.toStdString(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(emfBytes.data()), static_cast<std::streamsize>(emfBytes.size()));
  }
  // The converter must be on the path, as a shell that cannot find it returns a non-zero status.
  // The quotes keep paths with spaces in one piece.
  const std::string command =
      "emf2svg-conv -i '" + copy.toStdString() + "' -o '" + svg.toStdString() + "' >/dev/null 2>&1";
  QCOMPARE(std::system(command.c_str()), 0);
  QVERIFY(QFile(svg).size() > 0);
  QFile::remove(copy);
  QFile::remove(svg);
}

void InnerEffMapTest::TheMapIsPrintedLandscape() {
  Window w;
  w.Open();
  w.form.PageControl1->setCurrentIndex(2);
  const std::string pdf =
      QDir(QDir::tempPath()).filePath(QStringLiteral("inner-eff-%1.pdf").arg(QCoreApplication::applicationPid())).toStdString();
  // The dialog is a replaceable function that gets the printer and returns whether to print, so
  // the test can send the page into a file.
  w.form.Output.PrintDialog = PrintIntoPdf(pdf);
  w.form.Print1->trigger();
  QVERIFY(w.prompts.Texts().empty());
  std::ifstream in(pdf, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(pdf);
  QVERIFY(text.rfind("%PDF-", 0) == 0 && text.find("%%EOF") != std::string::npos);
  // The page box of a landscape page is wider than high.
  const std::size_t box = text.find("/MediaBox");
  QVERIFY(box != std::string::npos);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box lists left, bottom, right and top; [0 0 842 595] would be a landscape page, 842 wide
  // and 595 high.
  QCOMPARE(std::sscanf(text.c_str() + text.find('[', box) + 1, "%lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4);
  QVERIFY(x1 - x0 > y1 - y0);
  // A cancelled dialog prints nothing and says nothing.
  w.form.Output.PrintDialog = [](QPrinter&) { return false; };
  w.form.PrintBtn->click();
  QVERIFY(w.prompts.Texts().empty());
}

// The curvature bars and the peak bar stop at their last step that keeps
// every core efficiency possible; the picture they move says why below it,
// until the bar is moved back within.
void InnerEffMapTest::ABarThatStopsShortSaysWhyUnderItsPicture() {
  Window w;
  w.Open();
  for (int i = 1; i <= 7; ++i) w.m.CorePeakEfficiency[i] = 0.75f;
  QVERIFY(w.logic().DropBackboneHandles(0.8, 0, 0));
  w.form.upperTrackbar->setValue(200);
  QCOMPARE(w.form.upperTrackbar->value(), 173);
  QLabel* contours = w.form.ContoursPane->Note;
  QVERIFY(contours && contours->isVisible());
  QCOMPARE(contours->text(), QStringLiteral("The contours cannot be modified that far.\nSpeed line 0.5, beta line 11: "
                                            "the core efficiency would be -0.0069 instead of 0.001775"));
  w.form.upperTrackbar->setValue(150);
  QVERIFY(!contours->isVisible());

  for (int i = 1; i <= 7; ++i) w.m.CorePeakEfficiency[i] = 0.98f;
  QVERIFY(w.logic().DropBackboneHandles(0.8, 0.5, 0.5));
  w.m.CurrentSpeedLine = 7;
  w.form.PageControl1->setCurrentIndex(1);
  w.form.PeakEffTrackBar->setValue(-100);
  QCOMPARE(w.form.PeakEffTrackBar->value(), -40);
  QLabel* peak = w.form.PeakEffPane->Note;
  QVERIFY(peak && peak->isVisible());
  QCOMPARE(peak->text(), QStringLiteral("The peak efficiency cannot be shifted that far.\nSpeed line 1.1, beta line 6: "
                                        "the core efficiency would be 1.0005 instead of 0.98"));
  // Going to another line puts the bar back to 0 and so takes the note away, without a question.
  w.form.PrevBtn->click();
  QCOMPARE(w.form.PeakEffTrackBar->value(), 0);
  QVERIFY(!peak->isVisible());
  QVERIFY(w.prompts.Texts().empty());
}

void InnerEffMapTest::EveryPageDraws() {
  Window w;
  w.Open();
  for (int page = 0; page < 3; ++page) {
    w.form.PageControl1->setCurrentIndex(page);
    PaintBox* box[] = {w.form.ContourPaintBox, w.form.PeakEffPaintbox, w.form.MapPaintBox};
    const QImage& image = box[page]->Image();
    QVERIFY(!image.isNull());
    int colours = 0;
    // One pixel in sixteen is compared with the corner pixel, taken as background; an empty
    // picture would count 0.
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4)
        if (image.pixel(x, y) != image.pixel(0, 0)) ++colours;
    QVERIFY2(colours > 100, std::to_string(page).c_str());
  }
  // The Map page's contours: the core efficiency, then the overall one.
  QCOMPARE(w.plotSettings.DataPlotTitle2, std::string("Core Stream Efficiency"));
  w.form.RadioGroup1Buttons->button(0)->click();
  QCOMPARE(w.plotSettings.DataPlotTitle2, std::string("Overall Efficiency"));
  QCOMPARE(int(w.plot.ContourKind), 1);
  w.form.FineGridBtn->click();
  QCOMPARE(int(w.plot.GridLineStyle), 2);
  QVERIFY(w.form.FineGridBtn->isChecked() && !w.form.CoarseGridBtn->isChecked());
}

QTEST_MAIN(InnerEffMapTest)
#include "InnerEffMapTest.moc"
