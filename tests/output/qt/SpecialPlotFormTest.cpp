// The special plots window: the formula panel at activation, OK and its
// messages, the zoom, Cancel, and the plot printed and copied to the
// clipboard as a metafile that other programs open.
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../model/MapTestMaps.h"
#include "../../ui/WindowFixture.h"
#include "drawing/qt/PaintBox.h"
#include "output/qt/SpecialPlotForm.h"

using namespace cambrel;

namespace {

// Opens the form on the compressor test map and adds the two steps the tests share: entering a
// pair of formulas with OK, and measuring how much has been drawn.
struct Window : test::WindowFixture<TSpecialPlotForm> {
  Window() : WindowFixture(testmaps::CompressorTestMap()) {}
  void Ok(const QString& x, const QString& y) {
    form.xEdit->setText(x);
    form.yEdit->setText(y);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
  }
  // Pixels of the picture that are not white.
  int Inked() {
    // Looks at every fourth pixel in both directions, about one in sixteen, so the result is a
    // measure and not a full count. 0 stands for a blank picture, and the tests ask for more than
    // 100 when a plot is expected.
    const QImage& image = form.PaintBox1->Image();
    int inked = 0;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
  }
};

// A scratch folder named after the process id. It is emptied on construction and removed by the
// destructor, which also runs when a failed check returns early from the test.
struct Folder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("cambrel-special-" + std::to_string(::getpid()));
  Folder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
};

}  // namespace

// Each slot opens its own window, so formulas, zoom and messages start fresh.
class SpecialPlotFormTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensWithTheFormulasAndDrawsOnOk();
  void ARejectedFormulaKeepsThePanel();
  void ADragZoomsTheRightButtonResets();
  void CancelRestoresTheFormulasAndCloses();
  void PrintsAndCopiesAMetafileOtherProgramsOpen();
};

void SpecialPlotFormTest::OpensWithTheFormulasAndDrawsOnOk() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Special Plots"));
  QVERIFY(w.form.DefinitionPanel->isVisible());
  QVERIFY(w.form.ListBox1->isVisible());
  QCOMPARE(w.form.xEdit->text(), QStringLiteral("w"));
  QCOMPARE(w.form.yEdit->text(), QStringLiteral("pqp"));
  QCOMPARE(w.form.ListBox1->count(), 9);
  QCOMPARE(w.form.ListBox1->item(1)->text(), QStringLiteral("PqP     Pressure Ratio"));
  QCOMPARE(w.form.SpinEdit2->value(), testmaps::TestLines);
  // While the formula panel is open nothing is plotted; the first OK hides the panel and draws.
  QCOMPARE(w.Inked(), 0);
  QTest::mouseClick(w.form.OKBtn, Qt::LeftButton);
  QVERIFY(!w.form.DefinitionPanel->isVisible());
  QVERIFY(!w.form.ListBox1->isVisible());
  QVERIFY(w.Inked() > 100);
  QVERIFY(w.prompts.Texts().empty());
  // "from line" 5 and "to line" 2: lines 2 to 5.
  w.form.SpinEdit1->setValue(5);
  w.form.SpinEdit2->setValue(2);
  // The logic keeps both numbers as entered, 5 and 2, without swapping them.
  QCOMPARE(w.form.Logic().SpinEdit1, 5);
  QCOMPARE(w.form.Logic().SpinEdit2, 2);
  // Edit Formulae shows the panel and blanks the plot.
  QTest::mouseClick(w.form.EditBtn, Qt::LeftButton);
  QVERIFY(w.form.DefinitionPanel->isVisible());
  QCOMPARE(w.Inked(), 0);
}

void SpecialPlotFormTest::ARejectedFormulaKeepsThePanel() {
  Window w;
  w.Open();
  // Both formulas are wrong, the second for its unclosed bracket, but a single message is
  // expected: x is checked first and the check ends there.
  w.Ok(QStringLiteral("ef"), QStringLiteral("(w"));
  QCOMPARE(w.prompts.Texts(), std::vector<std::string>{"Formula for x-axis incorrect"});
  QVERIFY(w.form.DefinitionPanel->isVisible());
  // The rejected text stays in the field, so the user can correct it.
  QCOMPARE(w.form.xEdit->text(), QStringLiteral("ef"));
  QCOMPARE(w.Inked(), 0);
}

void SpecialPlotFormTest::ADragZoomsTheRightButtonResets() {
  Window w;
  w.Open();
  QTest::mouseClick(w.form.OKBtn, Qt::LeftButton);
  const PictureScaleSlot automatic = w.form.Logic().DrawnScale();
  // Presses, moves over the midpoint to the end and releases there, all in picture pixels.
  auto drag = [&](QPoint from, QPoint to, Qt::MouseButton button) {
    QTest::mousePress(w.form.PaintBox1, button, {}, from);
    QTest::mouseMove(w.form.PaintBox1, (from + to) / 2);
    QTest::mouseMove(w.form.PaintBox1, to);
    QTest::mouseRelease(w.form.PaintBox1, button, {}, to);
  };
  // 21 pixels across is enough to zoom even with 5 down. The drag starts to the right of the
  // y-axis, so the lower end of x must rise.
  drag({300, 300}, {321, 305}, Qt::LeftButton);
  QVERIFY(w.form.Logic().DrawnScale().min_x_ > automatic.min_x_);
  // Larger than the first drag, yet the right button resets the scale instead of zooming further.
  drag({300, 300}, {500, 400}, Qt::RightButton);
  QCOMPARE(w.form.Logic().DrawnScale().min_x_, automatic.min_x_);
}

void SpecialPlotFormTest::CancelRestoresTheFormulasAndCloses() {
  Window w;
  w.Open();
  // Edited but never confirmed, so Cancel must bring back the formula from before the edit.
  w.form.yEdit->setText(QStringLiteral("eff"));
  QTest::mouseClick(w.form.CancelBtn, Qt::LeftButton);
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.form.yEdit->text(), QStringLiteral("pqp"));
  // Escape is Cancel while the panel is open.
  w.Open();
  w.form.xEdit->setText(QStringLiteral("h"));
  QTest::keyClick(w.form.xEdit, Qt::Key_Escape);
  QVERIFY(!w.form.isVisible());
  QCOMPARE(w.form.xEdit->text(), QStringLiteral("w"));
}

void SpecialPlotFormTest::PrintsAndCopiesAMetafileOtherProgramsOpen() {
  // Declared before the window, so it is destroyed after it and the folder outlives the form.
  Folder f;
  Window w;
  w.Open();
  // Nothing to print or copy before a plot is drawn.
  const auto pdf = f.dir / "special.pdf";
  w.form.Output.PrintDialog = PrintIntoPdf(pdf.string());
  // The print target is already set, so a missing file shows that the click was ignored for want
  // of a plot.
  QTest::mouseClick(w.form.PrintBtn, Qt::LeftButton);
  QVERIFY(!std::filesystem::exists(pdf));
  w.Ok(QStringLiteral("w*s"), QStringLiteral("(pqp-1)/h"));
  QVERIFY(w.prompts.Texts().empty());
  QTest::mouseClick(w.form.PrintBtn, Qt::LeftButton);
  QVERIFY(std::filesystem::file_size(pdf) > 1000);

  QTest::mouseClick(w.form.StoreWMF, Qt::LeftButton);
  // As with printing to a file, recording must not stay on once the metafile has been made.
  QVERIFY(!w.plot.RecordPlotCommands);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data && data->hasImage());
  const QByteArray wmf = data->data(QString::fromLatin1(WmfMimeType));
  QVERIFY(wmf.size() > 1000);
  const auto file = f.dir / "clipboard.wmf", svg = f.dir / "clipboard.svg";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the converter reads it.
  std::ofstream(file, std::ios::binary).write(wmf.constData(), wmf.size());
  // Needs wmf2svg on the path; if it is missing, the shell returns a nonzero status and the next
  // check fails. The quotes protect paths with blanks.
  const std::string command = "wmf2svg -o '" + svg.string() + "' '" + file.string() + "' 2>/dev/null";
  QCOMPARE(std::system(command.c_str()), 0);
  std::ifstream in(svg);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Curves may come through as single lines or as polylines, so either is accepted.
  QVERIFY(text.find("<line") != std::string::npos || text.find("<polyline") != std::string::npos);
  // The x formula is the axis label, and it must arrive as text and not as drawn strokes.
  QVERIFY(text.find(">w*s</text>") != std::string::npos);
  // Copying must leave the plot in the window.
  QVERIFY(w.Inked() > 100);
}

// Creates the application object that the widgets and the clipboard need, then runs the slots.
QTEST_MAIN(SpecialPlotFormTest)
#include "SpecialPlotFormTest.moc"
