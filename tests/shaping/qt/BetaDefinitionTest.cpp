// The beta-line grid window: opening, a handle dragged with the mouse (also
// at a device pixel ratio of 2), the coefficient panel, zoom and closing.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "model/BetaGrid.h"
#include "model/BetaGridCommit.h"
#include "model/BetaLimits.h"
#include "shaping/qt/BetaDefinition.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

struct Window : test::WindowFixture<TBetaDefinition> {
  Window() : WindowFixture(shapingmaps::ThreeLines(10)) { m.NumBetaLines = 0; }  // no grid defined yet
  // Map values at a position of the map, in its last drawing's scale.
  QPointF MapValues(QPoint at) {
    TPlotScale s;
    LoadScaleSlot(form.Logic().ScaleSlot(BetaDefinitionLogic::MapBox), s);
    double x = 0, y = 0;
    FromPixelX(s, at.x(), x);
    FromPixelY(s, at.y(), y);
    return {x, y};
  }
};

}  // namespace

class BetaDefinitionTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensWithTheDefaultLines();
  void DraggingAHandleMovesItsLine();
  void CoefficientPanel();
  void ZoomAsksUntilOk();
  void ClosingAsksAboveThirtyBetaLines();
  void ErasingSmoothDataByTypingClosesForInterpolatedLines();
  void EnterInTheBetaLineCountPressesNoButton();
  void TheMapIsDrawnWhenACommandChangesIt();
  void ACoefficientTypedStaysWhileTheMouseMovesOverTheMap();
  void AGridRefusedOrNotBuiltKeepsTheWindowOpenWithItsLines();
  void ACoefficientShownCanBeTypedBack();
};

void BetaDefinitionTest::OpensWithTheDefaultLines() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Define Beta Line Grid"));
  QCOMPARE(w.form.objectName(), QStringLiteral("BetaDefinition"));
  QVERIFY(!w.form.CoeffPanel->isVisible());
  QVERIFY(!w.form.ShowHLinesCheckBox->isVisible());
  QCOMPARE(w.form.SpinEdit1->value(), 20);
  QVERIFY(w.form.CoarseGridBtn->isChecked());
  QCOMPARE(w.m.BetaLineParabola.c0, FitDefaultBetaParabolas(w.m).c0);
  QVERIFY(!w.form.PaintBox1->Image().isNull());
}

void BetaDefinitionTest::DraggingAHandleMovesItsLine() {
  Window w;
  w.Open();
  // The image and the mouse use logical pixels whatever the device ratio.
  const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  QCOMPARE(w.form.PaintBox1->devicePixelRatioF(), ratio);
  const TPoint handle = w.form.Logic().Handles[5];
  const QPoint from(handle.x, handle.y), to(handle.x - 30, handle.y + 40);
  QTest::mousePress(w.form.PaintBox1, Qt::LeftButton, {}, from);
  QVERIFY(w.form.Logic().Drawing);
  test::MoveHeld(w.form.PaintBox1, to);
  const QPointF target = w.MapValues(to);
  QTest::mouseRelease(w.form.PaintBox1, Qt::LeftButton, {}, to);
  QVERIFY(!w.form.Logic().Drawing);
  const BetaLineCoefficients upper = BetaLineAt(w.m.BetaLineParabola, 1);
  QVERIFY2(std::abs(upper.PressureRatio(target.x()) - target.y()) < 0.01,
           qPrintable(QString("%1 at %2, want %3").arg(upper.PressureRatio(target.x())).arg(target.x()).arg(target.y())));
}

void BetaDefinitionTest::CoefficientPanel() {
  Window w;
  w.Open();
  w.form.CoeffBtn->click();
  QVERIFY(w.form.CoeffPanel->isVisible());
  QCOMPARE(w.form.property("HelpContext").toInt(), 202);
  const double b1 = w.m.BetaLineParabola.b1;
  w.form.StringGrid1->item(1, 2)->setText(QStringLiteral("0.2"));
  w.form.StringGrid1->item(2, 3)->setText(QStringLiteral("?"));
  w.form.OKBtn->click();
  QCOMPARE(w.prompts.Texts(), Texts{"Format error"});
  QVERIFY(w.form.CoeffPanel->isVisible());
  QCOMPARE(w.m.BetaLineParabola.b1, b1);
  for (int k = 0; k < 6; ++k) w.form.StringGrid1->item(1 + k / 3, 1 + k % 3)->setText(QString::number(k % 3 == 2 ? 0.6 : 0.1 * (k + 1)));
  w.form.OKBtn->click();
  QVERIFY(!w.form.CoeffPanel->isVisible());
  QCOMPARE(w.m.BetaLineParabola.b1, 0.5);
}

void BetaDefinitionTest::ZoomAsksUntilOk() {
  Window w;
  w.Open();
  w.windows.Script(FormId::ModifyScale, 2);
  w.windows.Script(FormId::ModifyScale, 1, [&] { w.plot.min_x = 2, w.plot.max_x = 12, w.plot.min_y = 1, w.plot.max_y = 3; });
  w.form.ZoomInBtn->click();
  QCOMPARE(w.windows.Order(), (std::vector<FormId>{FormId::ModifyScale, FormId::ModifyScale}));
  QVERIFY(w.form.Logic().ManualScale);
}

void BetaDefinitionTest::ClosingAsksAboveThirtyBetaLines() {
  Window w;
  w.Open();
  w.form.SpinEdit1->setValue(31);
  w.prompts.AnswerNext(Answer::No);
  w.form.CloseBtn->click();
  QVERIFY(w.form.isVisible());
  QCOMPARE(w.prompts.Texts(), Texts{"Some versions of Cyclan allow only 30 beta lines.\rIgnore?"});
  w.prompts.AnswerNext(Answer::Yes);
  w.form.CloseBtn->click();
  QVERIFY(!w.form.isVisible());
  QVERIFY(w.m.SmoothDataPresent);
  QCOMPARE(w.m.NumBetaLines, 31);
}

void BetaDefinitionTest::ErasingSmoothDataByTypingClosesForInterpolatedLines() {
  Window w;
  w.Open();
  w.form.CloseBtn->click();
  QVERIFY(w.m.SmoothDataPresent);
  w.Open();
  QVERIFY(w.form.ShowHLinesCheckBox->isVisible());
  w.m.SpeedLineInterpolated[2] = true;
  w.form.CoeffBtn->click();
  w.prompts.ClearLog();
  w.prompts.AnswerNext(Answer::Yes);
  w.form.StringGrid1->setFocus();
  w.form.StringGrid1->setCurrentCell(1, 1);
  QTest::keyClick(w.form.StringGrid1, Qt::Key_5, Qt::NoModifier);
  QCOMPARE(w.prompts.Texts(), (Texts{"This will erase all of your smooth data. Continue?", "Please read measured data again"}));
  QTRY_VERIFY(!w.form.isVisible());
}

void BetaDefinitionTest::EnterInTheBetaLineCountPressesNoButton() {
  Window w;
  w.Open();
  w.form.CloseBtn->click();
  QVERIFY(w.m.SmoothDataPresent);
  w.Open();
  w.prompts.ClearLog();
  w.form.SpinEdit1->setFocus();
  QTest::keyClick(w.form.SpinEdit1, Qt::Key_Return);
  QVERIFY(w.prompts.Texts().empty());  // Reset would ask before erasing the grid
  QVERIFY(w.form.isVisible());
  QVERIFY(w.m.SmoothDataPresent);
}

void BetaDefinitionTest::TheMapIsDrawnWhenACommandChangesIt() {
  Window w;
  w.Open();
  QSignalSpy map(w.form.PaintBox1, &PaintBox::redrawn);
  w.form.CoeffBtn->click();
  w.form.CoarseGridBtn->click();  // the grid it has
  QTest::mouseClick(w.form.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));  // beside every handle
  QCOMPARE(map.count(), 0);
  QVERIFY(w.form.CoarseGridBtn->isChecked());
  w.form.FineGridBtn->click();
  QCOMPARE(map.count(), 1);
}

void BetaDefinitionTest::ACoefficientTypedStaysWhileTheMouseMovesOverTheMap() {
  Window w;
  w.Open();
  w.form.CoeffBtn->click();
  w.form.StringGrid1->item(1, 2)->setText(QStringLiteral("0.2"));
  QTest::mouseMove(w.form.PaintBox1, QPoint(5, 5));
  QTest::mouseMove(w.form.PaintBox1, QPoint(30, 40));
  QCOMPARE(w.form.StringGrid1->item(1, 2)->text(), QStringLiteral("0.2"));
}

// Exit on lines that give no grid shows why and leaves the window open with
// every setting the user made; Exit again on them leaves it without a grid.
void BetaDefinitionTest::AGridRefusedOrNotBuiltKeepsTheWindowOpenWithItsLines() {
  struct Case {
    const char* name;
    const char* lower[3];  // a0 b0 c0; none: those of the upper line
    std::string message;   // the whole message, or its first line and the start of its second
    bool whole;
  };
  const Case cases[] = {
      {"the lower line far below the data", {"0", "0", "-5"}, std::string(GridRefusal) + "\rSpeed line ", false},
      {"the lower line on the upper", {}, "There are not enough measured data available", true},
  };
  for (const Case& c : cases) {
    Window w;
    w.Open();
    w.form.StraightLinesCheckBox->click();
    w.form.SpinEdit1->setValue(17);
    w.form.AllLinesBtn->click();
    w.form.CoeffBtn->click();
    QStringList lower;
    for (int k = 0; k < 3; ++k) {
      lower << (c.lower[0] ? QString::fromLatin1(c.lower[k]) : w.form.StringGrid1->item(2, 1 + k)->text());
      w.form.StringGrid1->item(1, 1 + k)->setText(lower.back());
    }
    w.form.OKBtn->click();
    QVERIFY2(!w.form.CoeffPanel->isVisible(), c.name);
    const BetaParabolas chosen = w.m.BetaLineParabola;
    w.prompts.ClearLog();

    w.form.CloseBtn->click();
    QVERIFY2(w.form.isVisible(), c.name);
    QCOMPARE(w.prompts.Texts().size(), std::size_t{1});
    const std::string shown = w.prompts.Texts()[0];
    QVERIFY2(c.whole ? shown == c.message : shown.rfind(c.message, 0) == 0, shown.c_str());
    QVERIFY(!w.m.SmoothDataPresent);
    QVERIFY(w.m.BetaLineParabola == chosen);
    QCOMPARE(w.form.SpinEdit1->value(), 17);
    QVERIFY(w.form.StraightLinesCheckBox->isChecked());
    QVERIFY(w.form.AllLinesBtn->isChecked());
    w.form.CoeffBtn->click();
    for (int k = 0; k < 3; ++k)
      QCOMPARE(w.form.StringGrid1->item(1, 1 + k)->text(), lower[k]);
    w.form.OKBtn->click();

    // Exit again on the same lines: the window is left, and without a grid.
    w.prompts.ClearLog();
    w.form.CloseBtn->click();
    QVERIFY2(!w.form.isVisible(), c.name);
    QVERIFY(w.prompts.Texts().empty());
    QVERIFY(!w.m.SmoothDataPresent);
  }
}

// What a coefficient cell shows, an exponent or a minus sign in it, is typed
// back key by key, the first key on the table starting the cell's editor,
// and OK takes it.
void BetaDefinitionTest::ACoefficientShownCanBeTypedBack() {
  Window w;
  w.Open();
  w.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.form));
  w.m.BetaLineParabola.a0 = 2.1701e-7;
  w.m.BetaLineParabola.b1 = -0.0625;
  w.form.CoeffBtn->click();
  QCOMPARE(w.form.StringGrid1->item(1, 1)->text(), QStringLiteral("2.1701E-7"));
  QCOMPARE(w.form.StringGrid1->item(2, 2)->text(), QStringLiteral("-0.0625"));
  struct Typed {
    int row, column;
    QString text;
  };
  for (const Typed& t : {Typed{1, 1, QStringLiteral("-2.1701E-7")}, Typed{1, 2, QStringLiteral("3.5e-2")},
                         Typed{2, 2, QStringLiteral("-0.0625")}, Typed{2, 1, QStringLiteral("1.25E5")}}) {
    w.form.StringGrid1->setFocus();
    w.form.StringGrid1->setCurrentCell(t.row, t.column);
    QTest::keyClicks(w.form.StringGrid1, t.text.left(1));
    // The cell's editor, with the focus (the last cell's may still await
    // its deletion).
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && w.form.StringGrid1->viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, t.text.mid(1));
    QCOMPARE(editor->text(), t.text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor's text goes into its cell after the key
    QCOMPARE(w.form.StringGrid1->item(t.row, t.column)->text(), t.text);
  }
  QCOMPARE(w.prompts.Beeps(), 0);
  w.form.OKBtn->click();
  QVERIFY(w.prompts.Texts().empty());
  QCOMPARE(w.m.BetaLineParabola.a0, -2.1701e-7);
  QCOMPARE(w.m.BetaLineParabola.b0, 0.035);
  QCOMPARE(w.m.BetaLineParabola.b1, -0.0625);
  QCOMPARE(w.m.BetaLineParabola.a1, 125000.0);
  // A letter other than the exponent's is no part of a number.
  w.form.CoeffBtn->click();
  w.form.StringGrid1->setFocus();
  w.form.StringGrid1->setCurrentCell(1, 3);
  QTest::keyClick(w.form.StringGrid1, Qt::Key_X);
  QCOMPARE(w.prompts.Beeps(), 1);
}

QTEST_MAIN(BetaDefinitionTest)
#include "BetaDefinitionTest.moc"
