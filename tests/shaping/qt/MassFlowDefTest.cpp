// The mass-flow window: opening, smoothing from the buttons, the deviations
// table and its panel, the reference window over the hidden window.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/qt/PaintBox.h"
#include "model/Deviations.h"
#include "shaping/qt/MassFlowDef.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// A fresh window over the SixLines map. Every test builds its own, so the edits a test makes to
// w.m end with that test. Open hides the fixture's method of the same name, so a test calling
// w.Open() gets the flag below as well.
struct Window : test::WindowFixture<TMassFlowDef> {
  Window() : WindowFixture(shapingmaps::SixLines()) {}
  void Open() {
    // The flag goes into the map before the form opens, so that the form finds it set from its
    // first moment; set afterwards, the opening would run without it.
    m.SwitchingSmoothWindows = true;
    WindowFixture::Open();
  }
};

}  // namespace

// QtTest runs the private slots one by one in the order declared. A failed QVERIFY or QCOMPARE
// returns from its slot at once, so the later checks of that slot are skipped while the other
// slots still run.
class MassFlowDefTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensOnTheMapOfTheFirstLine();
  void SmoothingAndUndoFromTheButtons();
  void DeviationsTable();
  void ThePanelMovesByTheMouse();
  void TheDeviationsPanelFitsTheWindow();
  void TheReferenceWindowShowsOverTheHiddenWindow();
  void EnterInTheOrderBoxPressesNoButton();
};

void MassFlowDefTest::OpensOnTheMapOfTheFirstLine() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Working on Pressure Ratio - Mass Flow for Speed = 0.5"));
  QCOMPARE(w.form.Tag, 0);
  QCOMPARE(w.form.StatusPanels[2]->text(), QStringLiteral("Six lines"));
  QVERIFY(w.form.CloseBtn->isEnabled());
  QVERIFY(!w.form.SmoothBtn->isEnabled());
  QVERIFY(!w.form.UndoBtn->isEnabled());
  QCOMPARE(w.form.SpinEdit1->maximum(), 6);
  QCOMPARE(w.form.PageControl1->count(), 7);
  QCOMPARE(w.form.PageControl1->tabText(1), QStringLiteral("Modify Flow = f(N)"));
  // The map is drawn: more than one colour on the picture.
  const QImage& image = w.form.PaintBox1->Image();
  QVERIFY(!image.isNull());
  QVERIFY(image.convertToFormat(QImage::Format_Indexed8).colorCount() > 1);
}

void MassFlowDefTest::SmoothingAndUndoFromTheButtons() {
  Window w;
  w.Open();
  // A 2 % bump gives smoothing something to flatten. It comes before the copy is taken, so Undo is
  // measured against the bumped table and not against the table the window opened with.
  w.m.GridMassFlow[1][4] *= 1.02f;
  // A copy by value: auto drops any reference. Compared through a reference, the table would be
  // checked against itself and both comparisons below would mean nothing.
  const auto flow = w.m.GridMassFlow;
  w.form.PointWorkingBtn->click();
  QVERIFY(w.form.SmoothBtn->isEnabled());
  w.form.SmoothBtn->click();
  QVERIFY(w.m.GridMassFlow != flow);
  // One smoothing turns its own button off and Undo on, so a second smoothing cannot follow
  // directly from the button.
  QVERIFY(!w.form.SmoothBtn->isEnabled());
  QVERIFY(w.form.UndoBtn->isEnabled());
  w.form.UndoBtn->click();
  // The comparison is exact, floats included: Undo has to put the old values back, and a result
  // that is merely close fails.
  QVERIFY(w.m.GridMassFlow == flow);
  QVERIFY(w.prompts.Texts().empty());
}

void MassFlowDefTest::DeviationsTable() {
  Window w;
  w.Open();
  // High enough for the table's 24 rows below the panel's place.
  w.form.showNormal();
  w.form.resize(1024, 1100);
  // The resize has to be handled before the panel is opened, as the heights checked below depend
  // on the room in the window.
  QCoreApplication::processEvents();
  QStringList items;
  for (int i = 0; i < w.form.ThresholdComboBox->count(); ++i) items << w.form.ThresholdComboBox->itemText(i);
  // The order matters as well as the texts, because the tests choose a threshold by its index: 0
  // is 0 %, 5 is 5 %.
  QCOMPARE(items, (QStringList{"0 %", "0.2 %", "0.5 %", "1 %", "2 %", "5 %"}));
  QCOMPARE(w.form.ThresholdComboBox->currentText(), QStringLiteral("1 %"));
  // Six lines of five points, counted from 1, are raised by 3 %. That lies above the preset 1 %
  // and below the 5 % chosen later, so the same data fill the table first and leave it empty
  // afterwards.
  for (int s = 1; s <= 6; ++s)
    for (int k = 1; k <= 5; ++k) w.m.MeasuredMassFlow[s][k] *= 1.03f;
  w.form.DeviationsBtn->click();
  QVERIFY(w.form.DeviationsPanel->isVisible());
  // 31 rows are the heading in row 0 plus 6 x 5 = 30 points.
  QCOMPARE(w.form.StringGrid1->rowCount(), 31);
  QVERIFY(w.form.StringGrid1->isVisible());
  // A row takes one pixel more than its section size. The table should be DeviationRowsShown such
  // rows high, and the tolerance below leaves room for the frame at its top and bottom.
  const int row = w.form.StringGrid1->verticalHeader()->defaultSectionSize() + 1;
  QVERIFY(std::abs(w.form.StringGrid1->height() - DeviationRowsShown * row) <= 2 * w.form.StringGrid1->frameWidth());
  QCOMPARE(w.form.DeviationsPanel->height(), w.form.StringGrid1->height() + 60);
  QCOMPARE(w.form.StringGrid1->item(0, 1)->text(), QStringLiteral("Mass Flow"));
  // Index 5 is 5 %, more than the 3 % raise. The panel stays open and the label takes the place of
  // the table.
  w.form.ThresholdComboBox->setCurrentIndex(5);
  QVERIFY(w.form.DeviationsPanel->isVisible());
  QVERIFY(!w.form.StringGrid1->isVisible());
  QVERIFY(w.form.Label3->isVisible());
  QCOMPARE(w.form.Label3->text(), QStringLiteral("No deviation is bigger than the threshold"));
  w.form.HidePanelBtn->click();
  QVERIFY(!w.form.DeviationsPanel->isVisible());
}

void MassFlowDefTest::ThePanelMovesByTheMouse() {
  Window w;
  w.Open();
  w.form.DeviationsBtn->click();
  const QPoint before = w.form.DeviationsPanel->pos();
  // The points are in the panel's own coordinates. No move is sent between press and release, so
  // the release alone has to carry the shift: 45 - 5 = 40 to the right and 25 - 5 = 20 down.
  QTest::mousePress(w.form.DeviationsPanel, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(w.form.DeviationsPanel->pos(), before);
  QTest::mouseRelease(w.form.DeviationsPanel, Qt::LeftButton, {}, QPoint(45, 25));
  QCOMPARE(w.form.DeviationsPanel->pos(), before + QPoint(40, 20));
}

// Every point listed at 0 %: at each size of the window, the one it was
// shown at and those it was resized to, the panel, its scroll bar and the
// last row scrolled into view lie inside the window.
void MassFlowDefTest::TheDeviationsPanelFitsTheWindow() {
  Window w;
  w.Open();
  w.form.showNormal();
  w.form.resize(1024, 768);
  QCoreApplication::processEvents();
  for (int s = 1; s <= 6; ++s)
    for (int k = 1; k <= 5; ++k) w.m.MeasuredMassFlow[s][k] *= 1.03f;
  // The threshold is chosen while the panel is still closed; the check after the click shows that
  // opening the panel does not set it back to 1 %.
  w.form.ThresholdComboBox->setCurrentIndex(0);
  w.form.DeviationsBtn->click();
  QCOMPARE(w.form.ThresholdComboBox->currentText(), QStringLiteral("0 %"));
  QCOMPARE(w.form.StringGrid1->rowCount(), 31);
  // The first size repeats the one the panel was opened at, and the empty QSize at the end stands
  // for full screen.
  for (const QSize size : {QSize(1024, 768), QSize(640, 480), QSize(1920, 1200), QSize()}) {
    const QString where = size.isEmpty() ? QStringLiteral("full screen")
                                         : QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    if (size.isEmpty()) {
      w.form.showFullScreen();
    } else {
      w.form.showNormal();
      w.form.resize(size);
    }
    // The layout follows the new size only once the events have run; before that the geometry
    // would still be that of the previous size.
    QCoreApplication::processEvents();
    QVERIFY2(w.form.DeviationsPanel->isVisible(), qPrintable(where));
    QVERIFY2(w.form.rect().contains(w.form.DeviationsPanel->geometry()), qPrintable(where));
    w.form.StringGrid1->scrollToBottom();
    QCoreApplication::processEvents();
    // Row 30 is the last of the 31. Its rectangle is in viewport coordinates and moves with
    // scrolling, so it is read after scrollToBottom.
    const QRect last = w.form.StringGrid1->visualItemRect(w.form.StringGrid1->item(30, 2));
    QVERIFY2(w.form.StringGrid1->viewport()->rect().contains(last), qPrintable(where));
    QScrollBar* bar = w.form.StringGrid1->verticalScrollBar();
    QVERIFY2(bar->isVisible(), qPrintable(where));
    // The scroll bar is nested inside the table, so its corner is mapped to the form before the
    // two rectangles can be compared.
    QVERIFY2(w.form.rect().contains(QRect(bar->mapTo(&w.form, QPoint(0, 0)), bar->size())), qPrintable(where));
  }
}

void MassFlowDefTest::TheReferenceWindowShowsOverTheHiddenWindow() {
  Window w;
  w.Open();
  bool hidden = false;
  // The lambda runs while the scripted window counts as open, within the click below. It notes the
  // visibility at that moment, which can no longer be seen once the click returns and the form is
  // back.
  w.windows.Script(FormId::ReferenceInput, 0, [&] { hidden = !w.form.isVisible(); });
  w.form.ReferenceBtn->click();
  QVERIFY(hidden);
  QVERIFY(w.form.isVisible());
  QCOMPARE(w.windows.Order(), std::vector<FormId>{FormId::ReferenceInput});
}

void MassFlowDefTest::EnterInTheOrderBoxPressesNoButton() {
  Window w;
  w.Open();
  // The order box must be enabled first, since a disabled widget neither takes the focus nor
  // handles the key.
  w.form.LineWorkingBtn->click();
  QVERIFY(w.form.SpinEdit1->isEnabled());
  const double zoom = w.form.Logic().Editor.zoom;
  w.form.SpinEdit1->setFocus();
  QTest::keyClick(w.form.SpinEdit1, Qt::Key_Return);
  QCOMPARE(w.form.Logic().Editor.zoom, zoom);  // "Zoom Out", the first button, would take it
}

// Supplies main, with the application object the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MassFlowDefTest)
#include "MassFlowDefTest.moc"
