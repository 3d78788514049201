// The secondary map window on a fan map: opening on the pressure-ratio task,
// the tasks from the buttons and the menu, the bypass task only with bypass
// ratios, smoothing from the buttons, the options shared with other windows.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/FixtureMaps.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/qt/SecMapDefinition.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// The secondary map window over the six-line fan map from the data file. The helpers read the
// editor's scale and points afresh at each call, so they give the state after the last action.
struct Window : test::WindowFixture<TSecMapDefinition> {
  explicit Window(bool bypass = true)
      : WindowFixture(shapingmaps::LoadedMap(shapingmaps::ShapingData("fan-bypass-six-lines.MEA"), true)) {
    // Replaces the flag after the map is loaded and before the form opens. With false the window
    // meets the same data as a map without bypass ratios.
    m.BypassRatioGiven = bypass;
  }
  SecMapDefinitionLogic& logic() { return form.Logic(); }
  TPlotScale Scale() {
    TPlotScale s;
    logic().Pictures.Restore(1, s);
    return s;
  }
  // Pixel position of point j of the line being edited, as the editor holds it for dragging. After
  // a drop it gives the new place.
  QPoint Point(int j) {
    const LineDrag& d = logic().Editor.Drag;
    return {d.ScreenX[static_cast<std::size_t>(j)], d.ScreenY[static_cast<std::size_t>(j)]};
  }
  void Drag(QPoint from, QPoint to) { test::DragOn(form.PaintBox1, from, to); }
};

// Tells whether a picture shows more than a plain fill: every third pixel in both directions is
// compared with the one at the left edge, half way down. The first difference settles it. An image
// that is null or of one colour gives false.
bool Drawn(PaintBox* box) {
  const QImage& image = box->Image();
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != image.pixel(0, image.height() / 2)) return true;
  return false;
}

}  // namespace

// The tests reach a task by button or by menu item and read it back from the text of the first
// tab, which names what is being modified.
class SecMapDefinitionTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensOnThePressureRatioOfItsOwnLine();
  void TasksFromButtonsAndMenu();
  void WithoutBypassRatiosTheBypassTaskIsHidden();
  void SmoothingAndUndoFromTheButtons();
  void AWorkingModeDropChangesOnePointOfTheTask();
  void OptionsHoldForOtherWindows();
  void EveryPageDraws();
  void TheEditorHasOneWorkingModeAndNoDeviations();
};

void SecMapDefinitionTest::OpensOnThePressureRatioOfItsOwnLine() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Working on Efficiency, Work and Torque for Speed = 0.5"));
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Press Ratio"));
  QVERIFY(w.form.DrawPressBtn->isChecked());
  QVERIFY(w.form.PressureRatio1->isChecked());
  QCOMPARE(w.form.StatusPanels[1]->text(), QStringLiteral("Fan with bypass ratio"));
  // PaintBox2 is left out here; the test of the tasks checks it with the bypass ratio.
  for (PaintBox* p : {w.form.PaintBox1, w.form.PaintBox3, w.form.PaintBox4}) QVERIFY(Drawn(p));
  QVERIFY(w.prompts.Texts().empty());
}

void SecMapDefinitionTest::TasksFromButtonsAndMenu() {
  Window w;
  w.Open();
  w.form.DrawTrqBtn->click();
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Torque"));
  // Button and menu item must agree whichever of them was used, and the task before must lose both
  // its marks.
  QVERIFY(w.form.DrawTrqBtn->isChecked() && w.form.Torque1->isChecked());
  QVERIFY(!w.form.DrawPressBtn->isChecked() && !w.form.PressureRatio1->isChecked());
  QVERIFY(w.form.LossChar1->menuAction()->isEnabled());
  w.form.BypassRatio1->trigger();
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Bypass Ratio"));
  QVERIFY(w.form.DrawBPRBtn->isChecked());
  // The bypass item carries no check mark even while its task is on; the pressed button shows it.
  QVERIFY(!w.form.BypassRatio1->isChecked() && !w.form.Torque1->isChecked());
  QVERIFY(!w.form.LossChar1->menuAction()->isEnabled());
  // The mean map beside the bypass ratio.
  QVERIFY(Drawn(w.form.PaintBox2));
  w.form.SpecWork1->trigger();
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Sp. Work"));
  w.form.PageControl1->setCurrentIndex(2);
  // Away from the first page the options menu is off. Choosing a task from there has to bring the
  // first page back, which the next lines check.
  QVERIFY(!w.form.Options1->menuAction()->isEnabled());
  w.form.DrawEffBtn->click();
  QCOMPARE(w.form.PageControl1->currentIndex(), 0);
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Efficiency"));
}

void SecMapDefinitionTest::WithoutBypassRatiosTheBypassTaskIsHidden() {
  Window w(false);
  w.Open();
  QVERIFY(!w.form.DrawBPRBtn->isVisible());
  QVERIFY(!w.form.BypassRatio1->isEnabled());
  // Triggered from code, past the greyed-out menu: the task must still stay as it was at opening.
  w.form.BypassRatio1->trigger();
  QCOMPARE(w.form.Logic().PlotItem, 1);
}

void SecMapDefinitionTest::SmoothingAndUndoFromTheButtons() {
  Window w;
  w.Open();
  w.form.DrawEffBtn->click();
  QVERIFY(!w.form.SmoothBtn->isEnabled());
  // The bump follows the choice of task and precedes the copies, so Undo is held against the
  // bumped table.
  w.m.GridEfficiency2[1][5] += 0.02f;
  const auto eff = w.m.GridEfficiency2;
  // The primary table is copied too, to show that smoothing in this window changes the secondary
  // efficiency and leaves the primary one alone.
  const auto primary = w.m.GridEfficiency;
  w.form.WorkingBtn->click();
  QVERIFY(w.form.SmoothBtn->isEnabled());
  // In the working mode the popup item offers the other mode, zooming.
  QCOMPARE(w.form.PopUpMode1->text(), QStringLiteral("zoom mode"));
  w.form.SmoothBtn->click();
  QVERIFY(w.m.GridEfficiency2 != eff);
  QVERIFY(w.m.GridEfficiency == primary);
  QVERIFY(w.form.UndoBtn->isEnabled());
  w.form.UndoBtn->click();
  QVERIFY(w.m.GridEfficiency2 == eff);
  QVERIFY(w.prompts.Texts().empty());
}

void SecMapDefinitionTest::AWorkingModeDropChangesOnePointOfTheTask() {
  Window w;
  w.Open();
  // Goes on to the second line, hence the index 2 in the checks below.
  w.form.NextBtn->click();
  w.form.WorkingBtn->click();
  // A copy of the whole model, so that tables which must not change can be compared as well as the
  // one that must.
  const auto before = std::make_unique<MapModel>(w.m);
  const QPoint from = w.Point(6);
  // Straight up by 40 pixels: y grows downwards, so the pressure ratio rises and the horizontal
  // position stays.
  const QPoint to = from - QPoint(0, 40);
  w.Drag(from, to);
  double expected = 0;
  // The expected value is the drop height read back through the picture's scale. The tolerance
  // below allows for the table holding it with less precision.
  FromPixelY(w.Scale(), to.y(), expected);
  QVERIFY(std::abs(w.m.GridPressureRatio2[2][6] - expected) < 1e-4);
  for (int s = 1; s <= w.m.NumSpeedLines; ++s)
    for (int j = 1; j <= w.m.NumBetaLines; ++j)
      if (s != 2 || j != 6) QCOMPARE(w.m.GridPressureRatio2[s][j], before->GridPressureRatio2[s][j]);
  // The specific work follows from the pressure ratio, so it has to change at the same point.
  QVERIFY(w.m.GridSpecificWork2[2][6] != before->GridSpecificWork2[2][6]);
  QVERIFY(w.m.GridPressureRatio == before->GridPressureRatio);
  QVERIFY(w.m.GridEfficiency == before->GridEfficiency);
  QCOMPARE(w.m.ModifiedMarker, std::string("(modified)"));
  // The point stands where it was dropped.
  QCOMPARE(w.Point(6).y(), to.y());
}

void SecMapDefinitionTest::OptionsHoldForOtherWindows() {
  Window w;
  w.Open();
  w.form.TorqueChar1->trigger();
  w.form.EffCont1->trigger();
  // The choice lands in w.plot, outside the form, which is how other windows come to see it.
  QCOMPARE(int(w.plot.WorkCoefficientKind), 3);
  QCOMPARE(int(w.plot.ContourKind), 1);
  QVERIFY(w.form.TorqueChar1->isChecked() && w.form.EffCont1->isChecked());
  w.form.HNCont1->trigger();
  // The contour kinds exclude each other: the new choice replaces 1 by 2.
  QCOMPARE(int(w.plot.ContourKind), 2);
}

void SecMapDefinitionTest::EveryPageDraws() {
  Window w;
  w.Open();
  PaintBox* boxes[] = {w.form.PaintBox20, w.form.PaintBox30, w.form.PaintBox40, w.form.PaintBox50};
  // Page p has tab index p - 1 and its box at p - 2, since the array starts with page 2. Page 5 is
  // thus tab 4 and boxes[3]. The picture is checked straight after the change, with no events run
  // in between.
  for (int page = 2; page <= 5; ++page) {
    w.form.PageControl1->setCurrentIndex(page - 1);
    QVERIFY(Drawn(boxes[page - 2]));
  }
  QVERIFY(w.prompts.Texts().empty());
}

void SecMapDefinitionTest::TheEditorHasOneWorkingModeAndNoDeviations() {
  Window w;
  w.Open();
  // findChild gives null for a name it does not find, so the test passes as long as no widget of
  // that name exists; on failure the message is the name.
  for (const char* name : {"PointWorkingBtn", "LineWorkingBtn", "DeviationsBtn", "ResetScaleBtn", "HidePanelBtn"})
    QVERIFY2(!w.form.findChild<QWidget*>(QString::fromLatin1(name)), name);
  w.form.WorkingBtn->click();
  // Working and zooming exclude each other: exactly one of the two buttons is down.
  QVERIFY(w.form.WorkingBtn->isChecked() && !w.form.ZoomingBtn->isChecked());
  // Zoom out from the popup menu leaves the working mode.
  w.form.ZoomOut2->trigger();
  QVERIFY(!w.form.WorkingBtn->isChecked() && w.form.ZoomingBtn->isChecked());
  // Smoothing belongs to the working mode, so leaving that mode by zooming out must switch its
  // button off.
  QVERIFY(!w.form.SmoothBtn->isEnabled());
  QVERIFY(w.prompts.Texts().empty());
}

QTEST_MAIN(SecMapDefinitionTest)
#include "SecMapDefinitionTest.moc"
