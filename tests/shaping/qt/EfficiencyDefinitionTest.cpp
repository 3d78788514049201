// The efficiency window: opening on the first line, the view buttons, the
// analysis pictures' bands and lists, the peak shift from its track bar, the
// hand-over to the mass-flow window, the help of its pages.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

#include "../../model/MapTestMaps.h"
#include "../../ui/WindowFixture.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/qt/EfficiencyDefinition.h"
#include "ui/PicturePane.h"
#include "ui/HelpWindow.h"
#include "ui/core/HelpTopics.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// Drives an efficiency window with clicks, drags and keys on a compressor test map, then checks
// the widgets, the window's logic object and the map m behind them. Each test builds its own
// Window, so nothing carries over from one test to the next. Mouse tests first open the window and
// show the page they need, then take widget positions from a picture's scale slot and drag between
// them. Questions and other windows go to the fixture's prompts and windows, which are given their
// answers beforehand and keep a log that the tests read.
struct Window : test::WindowFixture<TEfficiencyDefinition> {
  explicit Window(const testmaps::MapSwitches& s = {}) : WindowFixture(testmaps::CompressorTestMap(s)) {}
  void Open() {
    // With this flag set the window opens with its exits enabled. It is set before the form is
    // shown, and because this Open hides the fixture's own, a test that wants the flag false has
    // to show the form itself.
    m.SwitchingSmoothWindows = true;
    form.resize(1200, 900);
    WindowFixture::Open();
  }
  EfficiencyDefinitionLogic& logic() { return form.Logic(); }
  // A point of a picture's plot area, in the widget, at world (x, y).
  QPoint At(EffPicture picture, double fx, double fy) {
    TPlotScale s;
    LoadScaleSlot(logic().ScaleSlot(SlotOf(picture)), s);
    // fx and fy are fractions of the plot area counted from its lower left corner; y is subtracted
    // because widget rows grow downward. With an origin of (50, 350) and an area of 400 x 300
    // pixels, (0.1, 0.8) gives (90, 110).
    return {s.Xorigin + static_cast<int>(fx * s.Xpixels), s.Yorigin - static_cast<int>(fy * s.Ypixels)};
  }
  void Band(PaintBox* box, QPoint from, QPoint to, Qt::MouseButton button) {
    // The press is a left one whatever the button argument says. The button of the release decides
    // what the drag does: left zooms to the band, right or middle resets a zoom.
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, (from + to) / 2);
    QTest::mouseRelease(box, button, {}, to);
  }
};

QStringList Items(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

class EfficiencyDefinitionTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensOnTheFirstLineWithTheListsAtTheirDefaults();
  void TheViewButtonsChooseTheQuantity();
  void ABandZoomsASidePictureAndTheRightButtonOrTheListResetsIt();
  void AMiddleReleaseOnTheOtherPagesResetsTheLineZoom();
  void TheTrackBarPreviewsAndApplyCommits();
  void TheTrackBarSaysWhyItStops();
  void DraggingAPointSetsItsEfficiency();
  void ReturnToMassFlowOpensItWithTheExitsClosed();
  void TheExitIsClosedWhenOpenedFromTheMassFlowWindow();
  void ThePagesHaveAHelpPageOfTheirOwn();
};

void EfficiencyDefinitionTest::OpensOnTheFirstLineWithTheListsAtTheirDefaults() {
  // Cycle points in the map add one entry to the list of ComboBox2, 18 instead of 17, and make the
  // deviations the left default of the peak page, which moves the map picture to the right list.
  for (bool cycle : {false, true}) {
    Window w({.CyclePoints = cycle});
    w.Open();
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Working on Efficiency, Work and Torque for Speed = 0.5"));
    QCOMPARE(w.form.StatusPanels[1]->text(), QStringLiteral("Test compressor"));
    QVERIFY(w.form.CloseBtn->isEnabled());
    QVERIFY(w.form.SpeedBtns[0]->isChecked());
    // None of these has anything to act on yet: Undo opens after a smoothing, the scale reset on
    // the peak page.
    QVERIFY(!w.form.SmoothBtn->isEnabled() && !w.form.UndoBtn->isEnabled() && !w.form.ResetScaleBtn->isEnabled());
    QCOMPARE(w.form.PageControl1->count(), 8);
    QCOMPARE(w.form.PageControl1->tabText(4), QStringLiteral("Modify Peak Eff"));
    QCOMPARE(w.form.ComboBox2->currentText(), QStringLiteral("Loss Characteristic 1"));
    QCOMPARE(w.form.ComboBox3->currentText(), QStringLiteral("Loss Characteristic 2"));
    QCOMPARE(w.form.ComboBox4->currentText(), QStringLiteral("Torque/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)"));
    QCOMPARE(w.form.ComboBox20->count(), 8);
    QCOMPARE(w.form.ComboBox2->count(), cycle ? 18 : 17);
    QCOMPARE(w.form.ComboBox50Left->currentText(),
             cycle ? QStringLiteral("Cycle Data Deviations") : QStringLiteral("Map with Eff, Flow"));
    QCOMPARE(w.form.ComboBox50Right->currentText(),
             cycle ? QStringLiteral("Map with Eff, Flow") : QStringLiteral("Loss Characteristic 1"));
    QCOMPARE(Items(w.form.ComboBox50Left).mid(0, 3), (QStringList{"Map with Eff, Flow", "Map with Eff, Mach No",
                                                                  QString::fromUtf8("Map with H/N\u00B2, Flow")}));
    // The speed-line picture is drawn: blue lines on it.
    const QImage& image = w.form.PaintBox1->Image();
    QVERIFY(!image.isNull());
    int blue = 0;
    // Every second pixel in both directions is sampled, a quarter of the image. Only pure blue
    // counts, so blended edge pixels do not.
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) blue += image.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(blue > 100);
  }
}

void EfficiencyDefinitionTest::TheViewButtonsChooseTheQuantity() {
  Window w;
  w.Open();
  QStringList captions;
  for (QPushButton* b : w.form.SpeedBtns) captions << b->text();
  // The order carries meaning: index / 2 is the quantity and index % 2 the abscissa, flow or
  // pressure ratio. Button 3 is thus quantity 1, the specific work, over the pressure ratio.
  QCOMPARE(captions, (QStringList{"Eff=f(W)", "Eff=f(P/P)", "H=f(W)", "H=f(P/P)", "Trq=f(W)", "Trq=f(P/P)"}));
  w.form.SpeedBtns[3]->click();
  QCOMPARE(w.logic().plot_type, 3);
  QCOMPARE(w.logic().Editor.Quantity, SmoothedQuantity::SpecificWork);
  QVERIFY(w.form.SpeedBtns[3]->isChecked());
  w.form.PointWorkingBtn->click();
  const TMapMatrix flow = w.m.GridMassFlow, pressureRatio = w.m.GridPressureRatio, work = w.m.GridSpecificWork;
  // A bump of 2 % at one point gives the smoothing a kink to work on.
  w.m.GridSpecificWork[1][5] *= 1.02f;
  w.form.SmoothBtn->click();
  QVERIFY(w.m.GridSpecificWork != work);
  // Smoothing acts on the quantity in view, so the two tables that serve as abscissas must come
  // out bit for bit the same.
  QVERIFY(w.m.GridMassFlow == flow && w.m.GridPressureRatio == pressureRatio);
  QVERIFY(w.form.UndoBtn->isEnabled());
  w.form.SpeedBtns[4]->click();
  // Undo belongs to the view in which the smoothing was done; choosing another view closes it.
  QVERIFY(!w.form.UndoBtn->isEnabled());
  QVERIFY(w.prompts.Texts().empty());
}

void EfficiencyDefinitionTest::ABandZoomsASidePictureAndTheRightButtonOrTheListResetsIt() {
  Window w;
  w.Open();
  const int slot = SlotOf(EffPicture::Side2);
  PaintBox* box = w.form.PaintBox2;
  // Both points are pixels of the widget, so they stay usable for the later bands although each
  // zoom changes the scale they were computed from.
  const QPoint from = w.At(EffPicture::Side2, 0.1, 0.8), to = w.At(EffPicture::Side2, 0.6, 0.2);
  w.Band(box, from, to, Qt::LeftButton);
  QVERIFY(!w.logic().Pictures.Automatic(slot));
  const PlotRange zoomed = w.logic().Pictures.Requested(slot);
  // The next line keeps the zoom.
  w.form.NextBtn->click();
  QCOMPARE(w.logic().Pictures.Requested(slot).XMin, zoomed.XMin);
  w.Band(box, from, to, Qt::RightButton);
  QVERIFY(w.logic().Pictures.Automatic(slot));
  w.Band(box, from, to, Qt::LeftButton);
  QVERIFY(!w.logic().Pictures.Automatic(slot));
  w.form.ComboBox2->setCurrentIndex(4);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
  // signal is sent by hand.
  emit w.form.ComboBox2->activated(4);
  QVERIFY(w.logic().Pictures.Automatic(slot));
  QCOMPARE(w.logic().SideIndex[2], 4);
  w.Band(box, from, to, Qt::LeftButton);
  w.form.Pane2->ResetBtn->click();
  QVERIFY(w.logic().Pictures.Automatic(slot));
}

void EfficiencyDefinitionTest::AMiddleReleaseOnTheOtherPagesResetsTheLineZoom() {
  Window w;
  w.Open();
  w.form.ZoomOutBtn->click();
  QVERIFY(w.logic().Editor.zoom > 1.0);
  w.form.PageControl1->setCurrentIndex(2);
  // The page is switched before this, so that the positions come from the picture now on show.
  const QPoint from = w.At(EffPicture::Page3, 0.1, 0.8), to = w.At(EffPicture::Page3, 0.6, 0.2);
  w.Band(w.form.PaintBox30, from, to, Qt::LeftButton);
  QVERIFY(!w.logic().Pictures.Automatic(SlotOf(EffPicture::Page3)));
  // A band released with the left button zooms this page's picture and leaves the line zoom alone.
  QVERIFY(w.logic().Editor.zoom > 1.0);
  w.Band(w.form.PaintBox30, from, to, Qt::MiddleButton);
  QCOMPARE(w.logic().Editor.zoom, 1.0);
  // The peak page's lower pictures are page 5's.
  w.form.ZoomOutBtn->click();
  w.form.PageControl1->setCurrentIndex(4);
  const QPoint a = w.At(EffPicture::PeakLeft, 0.1, 0.8), b = w.At(EffPicture::PeakLeft, 0.6, 0.2);
  w.Band(w.form.PaintBox50BottomLeft, a, b, Qt::MiddleButton);
  QCOMPARE(w.logic().Editor.zoom, 1.0);
}

void EfficiencyDefinitionTest::TheTrackBarPreviewsAndApplyCommits() {
  Window w;
  w.Open();
  w.form.NextBtn->click();
  const auto before = w.m.GridEfficiency[2];
  w.form.PageControl1->setCurrentIndex(4);
  QVERIFY(w.form.ResetScaleBtn->isEnabled());
  // Negative bar values raise the efficiency, 0.0005 a step: the full -100 gives +0.05, and the 40
  // set further down gives -0.02.
  w.form.TrackBar1->setValue(-PeakTrackMax);
  QCOMPARE(w.logic().PeakEffShift, 0.05);
  // Moving the bar is a preview held in the logic; the map's row changes on Apply or on a Yes to
  // the question asked when the line is left.
  QVERIFY(w.m.GridEfficiency[2] == before);
  w.form.PrevBtn->click();
  QCOMPARE(w.prompts.Texts(), Texts{"Apply the efficiency change ?"});
  QCOMPARE(w.m.GridEfficiency[2][6], static_cast<float>(before[6] + 0.05));  // the default answer: Yes
  QCOMPARE(w.form.TrackBar1->value(), 0);
  w.form.NextBtn->click();
  w.form.TrackBar1->setValue(40);
  w.form.ApplyBtn->click();
  // The table holds floats, so each shift is rounded as it is stored. The expected value has to be
  // rounded twice in the same order to compare equal.
  QCOMPARE(w.m.GridEfficiency[2][6], static_cast<float>(static_cast<float>(before[6] + 0.05) - 0.02));
  QCOMPARE(w.form.TrackBar1->value(), 0);
}

// Pushed beyond its last possible step, the track bar stands there and the
// peak picture's note says why; moved back within, the note goes.
void EfficiencyDefinitionTest::TheTrackBarSaysWhyItStops() {
  Window w;
  w.Open();
  w.form.NextBtn->click();
  // 0.96875 is 31/32 and exact in a float, so the message can quote it without rounding digits.
  w.m.GridEfficiency[2][4] = 0.96875f;
  w.form.PageControl1->setCurrentIndex(4);
  w.form.TrackBar1->setValue(-100);
  // At -62 the shift is 0.031 and the point reaches 0.99975; at -63 it would be 0.0315 and
  // 1.00025. The note quotes that first refused step, not the -100 asked for.
  QCOMPARE(w.form.TrackBar1->value(), -62);
  QLabel* note = w.form.Pane50Top->Note;
  QVERIFY(note && note->isVisible());
  QCOMPARE(note->text(), QStringLiteral("The efficiency cannot be shifted that far.\nSpeed line 0.6, beta line 4: the "
                                        "efficiency would be 1.00025 instead of 0.96875"));
  QVERIFY(w.prompts.Texts().empty());
  w.form.TrackBar1->setValue(-30);
  QCOMPARE(w.form.TrackBar1->value(), -30);
  QVERIFY(!note->isVisible());
}

void EfficiencyDefinitionTest::DraggingAPointSetsItsEfficiency() {
  Window w;
  w.Open();
  w.form.LineWorkingBtn->click();
  QVERIFY(w.form.LineWorkingBtn->isChecked() && !w.form.ZoomingBtn->isChecked());
  QCOMPARE(w.form.PopUpMode1->text(), QStringLiteral("zoom mode"));
  const auto before = w.m.GridEfficiency[1];
  const TMapMatrix flow = w.m.GridMassFlow;
  TPlotScale s;
  LoadScaleSlot(w.logic().ScaleSlot(1), s);
  const int j = 6;
  // The press has to land on the drawn point, so its position is computed from the table values
  // with the scale and the rounding of the drawing code.
  const QPoint at(s.Xorigin + RoundPosition(ToPixelX(s, w.m.GridMassFlow[1][j])),
                  s.Yorigin - RoundPosition(ToPixelY(s, w.m.GridEfficiency[1][j])));
  QTest::mousePress(w.form.PaintBox1, Qt::LeftButton, {}, at);
  QTest::mouseMove(w.form.PaintBox1, at - QPoint(0, 20));
  // The value under the mouse is shown during the drag only; the release clears the panel again.
  QVERIFY(w.form.StatusPanels[0]->text().startsWith(QStringLiteral(" Eff = ")));
  QTest::mouseRelease(w.form.PaintBox1, Qt::LeftButton, {}, at - QPoint(0, 40));
  // Line working: the picked point moves most, the ends not at all.
  QVERIFY(w.m.GridEfficiency[1][j] > before[j]);
  // Point 6 is dragged and point 3 lies halfway to the end of the line, so it follows by a smaller
  // amount.
  QVERIFY(w.m.GridEfficiency[1][j] - before[j] > w.m.GridEfficiency[1][3] - before[3]);
  QCOMPARE(w.m.GridEfficiency[1][1], before[1]);
  QCOMPARE(w.m.GridEfficiency[1][11], before[11]);
  QVERIFY(w.m.GridMassFlow == flow);
  QVERIFY(w.form.StatusPanels[0]->text().isEmpty());
  // After the release the logic's saved copy must match the changed row.
  QCOMPARE(w.logic().SavedEfficiencies, LineEfficiencies(w.m, 1));
}

void EfficiencyDefinitionTest::ReturnToMassFlowOpensItWithTheExitsClosed() {
  Window w;
  w.Open();
  // Starts as true so that the check below fails if the scripted window is never opened.
  bool switching = true;
  w.windows.Script(FormId::MassFlowDef, 0, [&] { switching = w.m.SwitchingSmoothWindows; });
  w.form.MassFlowBtn->click();
  QVERIFY(!switching);
  QVERIFY(w.form.isVisible());
  QVERIFY(w.form.CloseBtn->isEnabled());
  // Opened from the mass-flow window, it closes back to it.
  w.windows.Script(FormId::MassFlowDef, 0, [&] { w.form.MassFlowBtn->click(); });
  w.windows.ShowModal(FormId::MassFlowDef, Placement::HideMainWindow);
  QVERIFY(!w.form.isVisible());
  QVERIFY(w.m.InitializeSpeedMod);
}

void EfficiencyDefinitionTest::TheExitIsClosedWhenOpenedFromTheMassFlowWindow() {
  Window w;
  w.m.SwitchingSmoothWindows = false;
  // Shown directly, because Open would set the flag back to true.
  w.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.form));
  QVERIFY(!w.form.CloseBtn->isEnabled());
  QVERIFY(!w.form.Close1->isEnabled());
}

void EfficiencyDefinitionTest::ThePagesHaveAHelpPageOfTheirOwn() {
  Window w;
  w.Open();
  std::vector<int> topics;
  // The filter hands the topic of an F1 key to this callback, so the test sees which page would be
  // asked for.
  HelpKeyFilter keys([&](int topic) { topics.push_back(topic); });
  QTest::keyClick(w.form.ComboBox20, Qt::Key_F1);
  QTest::keyClick(w.form.SpinEdit1, Qt::Key_F1);
  QCOMPARE(topics, (std::vector<int>{HelpTopic::EfficiencyPages, HelpTopic::EfficiencyDefinition}));
}

QTEST_MAIN(EfficiencyDefinitionTest)
#include "EfficiencyDefinitionTest.moc"
