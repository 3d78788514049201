// The mass-flow window's map picture under the mouse: points dragged along
// their beta lines, line working, the constant-flow part, the reshape, the
// lock and the popup. The mouse is placed through the map picture's scaling.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

#include "../../ui/WindowFixture.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "model/BetaGrid.h"
#include "model/SmoothGrid.h"
#include "shaping/qt/MassFlowDef.h"

using namespace cambrel;

namespace {

BetaLineCoefficients BetaLine(const MapModel& m, int j) {
  return BetaLineAt(m.BetaLineParabola, (j - 1) / double(m.NumBetaLines - 1));
}

// Scripted prompts that let the test look at the window as a message shows.
struct LookingPrompts : ScriptedPrompts {
  std::function<void()> Shown;
  void Message(const std::string& text, MessageKind kind) override {
    if (Shown) Shown();
    ScriptedPrompts::Message(text, kind);
  }
};

// The six lines, efficiencies 0.7 + 0.02 s in the snapshot the activation
// takes, the grid's efficiencies of lines 1 and 3 lowered after it.
struct Window : test::WindowFixture<TMassFlowDef, LookingPrompts> {
  Window() : WindowFixture(shapingmaps::SixLines()) {}
  void Open(int line = 1) {
    m.SwitchingSmoothWindows = true;
    WindowFixture::Open();
    for (int s = 1; s <= 6; ++s)
      for (int j = 1; j <= 10; ++j) m.GridEfficiency[s][j] = static_cast<float>(0.7 + 0.02 * s);
    TakeFlowEffSnapshot(m);
    for (int j = 1; j <= 10; ++j) m.GridEfficiency[1][j] -= 0.05f, m.GridEfficiency[3][j] -= 0.05f;
    for (int k = 1; k < line; ++k) form.NextBtn->click();
  }
  MassFlowDefLogic& logic() { return form.Logic(); }
  TPlotScale Scale() {
    TPlotScale s;
    LoadScaleSlot(logic().ScaleSlot(1), s);
    return s;
  }
  QPoint At(double w, double pr) {
    const TPlotScale s = Scale();
    return {s.Xorigin + RoundPosition(ToPixelX(s, w)), s.Yorigin - RoundPosition(ToPixelY(s, pr))};
  }
  double W(int x) {
    double w = 0;
    FromPixelX(Scale(), x, w);
    return w;
  }
  double PR(int y) {
    double pr = 0;
    FromPixelY(Scale(), y, pr);
    return pr;
  }
  QPoint Point(int j) {
    const LineDrag& d = logic().Editor.Drag;
    return {d.ScreenX[static_cast<std::size_t>(j)], d.ScreenY[static_cast<std::size_t>(j)]};
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(form.PaintBox1, button, {}, at); }
  void Move(QPoint to, Qt::MouseButton held = Qt::LeftButton) { test::MoveHeld(form.PaintBox1, to, held); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(form.PaintBox1, button, {}, at);
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    Press(from, button);
    Move(to, button);
    Release(to, button);
  }
  // Shows the map over these ranges.
  // Over these ranges the beta lines of the six lines are flat.
  void FlatView() {
    Zoom({3, 10, 0.5, 4});
    QVERIFY(logic().MapEditor.Flat);
  }
  void Zoom(const PlotRange& r) {
    logic().Pictures.Request(1, r);
    logic().Editor.AutoScaling = false;
    form.PaintBox1->Redraw();
  }
};

// The point lies on its beta line as far as single precision keeps it.
bool OnBetaLine(const MapModel& m, int line, int j) {
  const double pr = BetaLine(m, j).PressureRatio(m.GridMassFlow[line][j]);
  return std::abs(m.GridPressureRatio[line][j] - pr) <= 2e-6 * pr;
}

}  // namespace

class MassFlowDefMouseTest : public QObject {
  Q_OBJECT
 private slots:
  void AFlatMapTakesTheMouseFlow();
  void ASteepMapTakesTheMousePressureRatioAtTheNearerFlow();
  void LineWorkingTakesTheOtherPointsPartOfTheWay();
  void TheConstantFlowPart();
  void ARefusedDropStandsOverThePictureWithoutItsLine();
  void AReshapeStretchesTheLine();
  void ALockedNodeStaysAndOtherButtonsOpenThePopup();
  void TheZoomModeBandAndSpeedZero();
  void TheAnalysisPicturesZoomAndReset();
};

void MassFlowDefMouseTest::AFlatMapTakesTheMouseFlow() {
  Window w;
  w.Open(2);
  w.form.PointWorkingBtn->click();
  w.FlatView();
  const auto before = std::make_unique<MapModel>(w.m);
  const QPoint from = w.Point(4), to = from + QPoint(30, -40);
  w.Press(from);
  QCOMPARE(w.m.ModifiedMarker, std::string("(modified)"));
  w.Move(to);
  QVERIFY(w.form.StatusPanels[0]->text().startsWith(" P/P = "));
  QVERIFY(w.form.StatusPanels[1]->text().startsWith(" Flow = "));
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
  w.Release(to);
  QVERIFY(w.form.StatusPanels[0]->text().isEmpty());
  const double flow = w.W(to.x());
  QCOMPARE(w.m.GridMassFlow[2][4], static_cast<float>(flow));
  QVERIFY(OnBetaLine(w.m, 2, 4));
  // The efficiency at the new flow from the snapshot: lines 2 and 3 bracket it.
  const double t = (flow - before->SnapshotFlow[2][4]) / (before->SnapshotFlow[3][4] - before->SnapshotFlow[2][4]);
  QVERIFY(std::abs(w.m.GridEfficiency[2][4] - (0.74 + t * 0.02)) < 1e-6);
  for (int j : {1, 3, 5, 10}) QCOMPARE(w.m.GridMassFlow[2][j], before->GridMassFlow[2][j]);
  QVERIFY(w.form.SmoothBtn->isEnabled());
}

void MassFlowDefMouseTest::ASteepMapTakesTheMousePressureRatioAtTheNearerFlow() {
  // Bent beta lines (tops between W = 8 and 16), the lines put on them,
  // shown over a narrow band of pressure ratios, where they are steep.
  for (double mouseFlow : {6.0, 15.0}) {
    Window w;
    w.Open();
    w.m.BetaLineParabola = {-0.0125, 0.2, 0.6, -0.0125, 0.4, 0.6};
    for (int i = 1; i <= w.m.NumSpeedLines; ++i)
      for (int j = 1; j <= 10; ++j)
        w.m.GridPressureRatio[i][j] = static_cast<float>(BetaLine(w.m, j).PressureRatio(w.m.GridMassFlow[i][j]));
    w.Zoom({0, 20, 1.5, 1.8});
    QVERIFY(!w.logic().MapEditor.Flat);
    w.form.PointWorkingBtn->click();
    const QPoint to(w.At(mouseFlow, 1.7).x(), w.At(mouseFlow, 1.7).y());
    w.Drag(w.Point(4), to);
    const double pr = w.PR(to.y());
    const BetaLineCoefficients c = BetaLine(w.m, 4);
    const double top = -c.b / (2 * c.a), s = std::sqrt(top * top - (c.c - pr) / c.a);
    const double nearer = mouseFlow < top ? top - s : top + s;
    QVERIFY(std::abs(w.m.GridMassFlow[1][4] - nearer) < 1e-5 * nearer);
    QCOMPARE(w.m.GridPressureRatio[1][4], static_cast<float>(pr));
    if (mouseFlow > top) {
      // Beyond the top line of the snapshot: extrapolated from the last two.
      const double sf5 = w.m.SnapshotFlow[5][4], sf6 = w.m.SnapshotFlow[6][4];
      QVERIFY(nearer > sf6);
      QVERIFY(std::abs(w.m.GridEfficiency[1][4] - (0.8 + (nearer - sf5) / (sf6 - sf5) * 0.02)) < 1e-5);
    }
  }
}

void MassFlowDefMouseTest::LineWorkingTakesTheOtherPointsPartOfTheWay() {
  for (int nb : {4, 10}) {
    Window w;
    w.Open(3);
    w.form.LineWorkingBtn->click();
    w.FlatView();
    const auto before = std::make_unique<MapModel>(w.m);
    const LineDrag screen = w.logic().Editor.Drag;
    const QPoint from = w.Point(nb);
    w.Drag(from, from + QPoint(24, 0));
    const LineDrag& after = w.logic().Editor.Drag;
    // The picked point moved 24 to the right, on its beta line.
    const int dx = 24;
    QCOMPARE(w.m.GridMassFlow[3][nb], static_cast<float>(w.W(from.x() + dx)));
    for (int k = 1; k <= 10; ++k) {
      const double weight = k < nb ? (k - 1) / double(nb - 1) : k > nb ? (10 - k) / double(10 - nb) : 1;
      QVERIFY2(OnBetaLine(w.m, 3, k), qPrintable(QString::number(k)));
      if (k == nb) continue;
      if (weight == 0) {
        // The ends stay as they were, to the last bit.
        QCOMPARE(w.m.GridMassFlow[3][k], before->GridMassFlow[3][k]);
        QCOMPARE(w.m.GridPressureRatio[3][k], before->GridPressureRatio[3][k]);
        continue;
      }
      const int x = screen.ScreenX[static_cast<std::size_t>(k)] + RoundPosition(dx * weight);
      // The picture was drawn again with the points where they went.
      QCOMPARE(after.ScreenX[static_cast<std::size_t>(k)], x);
      QCOMPARE(w.m.GridMassFlow[3][k], static_cast<float>(w.W(x)));
    }
  }
}

void MassFlowDefMouseTest::TheConstantFlowPart() {
  for (int nb : {1, 5}) {
    Window w;
    w.Open(2);
    w.form.PointWorkingBtn->click();
    w.FlatView();
    QVERIFY(w.form.ConstFlowBtn->isEnabled());
    w.form.ConstFlowBtn->click();
    QVERIFY(w.form.ConstFlowBtn->isChecked());
    const auto before = std::make_unique<MapModel>(w.m);
    // To a flow between lines 2 and 3 on every beta line it moves, whatever
    // the size of the picture.
    double above = 0, below = 1e30;
    for (int j = 1; j <= nb; ++j)
      above = std::max<double>(above, before->SnapshotFlow[2][j]), below = std::min<double>(below, before->SnapshotFlow[3][j]);
    const QPoint from = w.Point(nb), to(w.At((above + below) / 2, 1).x(), from.y());
    w.Press(from);
    w.Move(to);
    QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::SizeVerCursor);
    QVERIFY(w.form.StatusPanels[0]->text().startsWith(" P/P = "));
    w.Release(to);
    const double flow = w.W(to.x());
    for (int j = 1; j <= 10; ++j) {
      if (j > nb) {
        QCOMPARE(w.m.GridMassFlow[2][j], before->GridMassFlow[2][j]);
        continue;
      }
      QCOMPARE(w.m.GridMassFlow[2][j], static_cast<float>(flow));
      QVERIFY(OnBetaLine(w.m, 2, j));
      // From the grid as it stands: line 3's lowered efficiencies count.
      const double t = (flow - before->SnapshotFlow[2][j]) / (before->SnapshotFlow[3][j] - before->SnapshotFlow[2][j]);
      const double eff = before->GridEfficiency[2][j] + t * (double(before->GridEfficiency[3][j]) - before->GridEfficiency[2][j]);
      QVERIFY2(std::abs(w.m.GridEfficiency[2][j] - eff) < 1e-6, qPrintable(QString::number(j)));
    }
    if (nb == 5) QVERIFY(w.m.GridPressureRatio[2][1] != w.m.GridPressureRatio[2][5]);
  }
}

// A constant-flow drop that would take an efficiency beyond 1 is refused:
// the message stands over the map as it was before the press, the drag's
// line gone.
void MassFlowDefMouseTest::ARefusedDropStandsOverThePictureWithoutItsLine() {
  Window w;
  w.Open(2);
  w.form.PointWorkingBtn->click();
  w.FlatView();
  w.form.ConstFlowBtn->click();
  for (int j = 1; j <= 10; ++j) w.m.GridEfficiency[3][j] = 1.5f;
  const auto before = std::make_unique<MapModel>(w.m);
  const int nb = 5;
  double above = 0, below = 1e30;
  for (int j = 1; j <= nb; ++j)
    above = std::max<double>(above, before->SnapshotFlow[2][j]), below = std::min<double>(below, before->SnapshotFlow[3][j]);
  const QPoint from = w.Point(nb), to(w.At(below - 0.05 * (below - above), 1).x(), from.y());
  const QImage picture = w.form.PaintBox1->Image().copy();
  QImage shown;
  w.prompts.Shown = [&] { shown = w.form.PaintBox1->Image().copy(); };
  w.Press(from);
  w.Move(to);
  QVERIFY(w.form.PaintBox1->Image() != picture);
  w.Release(to);
  QCOMPARE(w.prompts.Texts().size(), std::size_t{1});
  QVERIFY(w.prompts.Texts()[0].starts_with("The line cannot be made vertical at this flow."));
  QVERIFY(shown == picture);
  QCOMPARE(w.m.GridMassFlow[2][nb], before->GridMassFlow[2][nb]);
}

void MassFlowDefMouseTest::AReshapeStretchesTheLine() {
  Window w;
  w.Open(3);
  w.form.PointWorkingBtn->click();
  w.FlatView();
  // A lock on the line's last node holds nothing against a reshape.
  w.m.RefLockLine1 = 3;
  w.m.RefLockBeta1 = 10;
  w.form.DeviationsBtn->click();
  const DeviationTable table = w.logic().Editor.Deviations->Table;
  const auto before = std::make_unique<MapModel>(w.m);
  const QPoint from = w.Point(5);
  w.Drag(from, QPoint(w.form.PaintBox1->width() - 2, from.y()), Qt::MiddleButton);
  const double last = std::min(0.99 * before->GridMassFlow[3][1], 0.999 * before->GridMassFlow[4][10]);
  QVERIFY(std::abs(w.m.GridMassFlow[3][10] - last) < 1e-6 * last);
  QCOMPARE(w.m.GridMassFlow[3][1], before->GridMassFlow[3][1]);
  for (int j = 1; j <= 10; ++j) QVERIFY(OnBetaLine(w.m, 3, j));
  QCOMPARE(w.m.GridEfficiency, before->GridEfficiency);
  QCOMPARE(w.logic().Editor.Deviations->Table.Rows, table.Rows);
  // Far to the left it stops short of the preceding line's last flow.
  w.Drag(w.Point(5), QPoint(2, from.y()), Qt::MiddleButton);
  QVERIFY(std::abs(w.m.GridMassFlow[3][10] - 1.001 * before->GridMassFlow[2][10]) < 1e-6 * last);
  // A line without a flow range is not reshaped.
  w.m.GridMassFlow[3][10] = 0.995f * w.m.GridMassFlow[3][1];
  const auto flows = w.m.GridMassFlow;
  w.Drag(w.Point(5), from, Qt::MiddleButton);
  QCOMPARE(w.m.GridMassFlow, flows);
}

void MassFlowDefMouseTest::ALockedNodeStaysAndOtherButtonsOpenThePopup() {
  Window w;
  w.Open(2);
  w.form.PointWorkingBtn->click();
  w.m.RefLockLine2 = 2;
  w.m.RefLockBeta3 = 4;
  const auto flows = w.m.GridMassFlow;
  w.Drag(w.Point(4), w.Point(4) + QPoint(30, 0));
  QCOMPARE(w.m.GridMassFlow, flows);
  QCOMPARE(w.m.ModifiedMarker, std::string("(modified)"));
  // Released with the right button, a drag changes nothing.
  w.Press(w.Point(5));
  w.Move(w.Point(5) + QPoint(30, 0));
  w.Release(w.Point(5) + QPoint(30, 0), Qt::RightButton);
  QCOMPARE(w.m.GridMassFlow, flows);
  const QPoint at = w.Point(6);
  w.Press(at, Qt::RightButton);
  QVERIFY(w.form.PopupMenu1->isVisible());
  QCOMPARE(w.form.PopupMenu1->pos(), w.form.PaintBox1->mapToGlobal(at + QPoint(10, 20)));
  QCOMPARE(w.form.PopUpMode1->text(), QStringLiteral("zoom mode"));
  QVERIFY(w.form.PopUpMode1->isChecked());
  w.form.PopupMenu1->close();
}

void MassFlowDefMouseTest::TheZoomModeBandAndSpeedZero() {
  Window w;
  w.Open();
  QVERIFY(w.form.ZoomingBtn->isChecked());
  const QPoint from = w.Point(3) + QPoint(-30, -30), to = w.Point(3) + QPoint(30, 30);
  const double x0 = w.W(from.x()), x1 = w.W(to.x()), y0 = w.PR(to.y()), y1 = w.PR(from.y());
  // Over the map in zoom mode the cursor is the drag cursor before a press too.
  w.Move(from, Qt::NoButton);
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::DragMoveCursor);
  QVERIFY(w.form.Panel1->cursor().shape() != Qt::DragMoveCursor);
  w.Press(from);
  w.Move(to);
  QCOMPARE(w.form.PaintBox1->cursor().shape(), Qt::DragMoveCursor);
  w.Release(to);
  QVERIFY(!w.logic().Editor.AutoScaling);
  // The map is drawn over the band.
  const TPlotScale s = w.Scale();
  for (auto [shown, band] : {std::pair{s.min_x, x0}, std::pair{s.max_x, x1}, std::pair{s.min_y, y0}, std::pair{s.max_y, y1}})
    QVERIFY(std::abs(shown - band) < 1e-5 * band);
  QCOMPARE(w.m.ModifiedMarker, std::string());
  w.form.PointWorkingBtn->click();
  QVERIFY(w.form.SpeedZeroSpdBtn->isEnabled());
  w.form.SpeedZeroSpdBtn->click();
  // The picture keeps the ranges as single-precision values do.
  QVERIFY(std::abs(w.Scale().min_x) < 1e-6);
  QVERIFY(std::abs(w.Scale().min_y - 0.9) < 1e-5);
}

// A band over an analysis picture, placed in the picture's own scaling.
void BandOn(PaintBox* box, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  test::DragOn(box, from, to, button);
}

void MassFlowDefMouseTest::TheAnalysisPicturesZoomAndReset() {
  Window w;
  w.Open(2);
  MassFlowDefLogic& l = w.logic();
  QCOMPARE(w.form.ComboBox2->currentText(), QString::fromUtf8("P/P - 1 = f(N\u00B2)"));
  QCOMPARE(w.form.ComboBox3->itemText(2), QStringLiteral("Vax/N  = f(N)"));
  // A side picture: a band of 20 x 20 redraws it unchanged, a longer one zooms
  // it, the right button returns it to automatic ranges.
  const PictureScaleSlot before = l.ScaleSlot(2);
  const QImage picture = w.form.PaintBox2->Image();
  BandOn(w.form.PaintBox2, QPoint(100, 60), QPoint(120, 80));
  QCOMPARE(w.form.PaintBox2->Image(), picture);
  QVERIFY(!l.Editor.AutoScaling);
  BandOn(w.form.PaintBox2, QPoint(100, 60), QPoint(200, 120));
  QVERIFY(!l.Pictures.Automatic(2));
  QVERIFY(l.ScaleSlot(2).max_x_ - l.ScaleSlot(2).min_x_ < before.max_x_ - before.min_x_);
  BandOn(w.form.PaintBox2, QPoint(100, 60), QPoint(200, 120), Qt::RightButton);
  QCOMPARE(w.form.PaintBox2->Image(), picture);
  QVERIFY(l.Pictures.Automatic(2));
  // The middle button only sets the map's zoom factor back.
  l.Editor.zoom = 0.7;
  BandOn(w.form.PaintBox3, QPoint(100, 60), QPoint(200, 120), Qt::MiddleButton);
  QCOMPARE(l.Editor.zoom, 1.0);
  // A list's choice draws another picture from automatic ranges.
  w.form.ComboBox4->setCurrentIndex(5);
  emit w.form.ComboBox4->activated(5);
  QCOMPARE(l.SideIndex[2], 5);

  // Page 4: a second band is converted in the scaling the first left.
  w.form.PageControl1->setCurrentIndex(3);
  PaintBox* box = w.form.PaintBox40;
  BandOn(box, QPoint(100, 100), QPoint(300, 250));
  TPlotScale first;
  LoadScaleSlot(l.ScaleSlot(MassFlowDefLogic::PageBox(4)), first);
  double x0 = 0, x1 = 0;
  FromPixelX(first, 150, x0);
  FromPixelX(first, 250, x1);
  BandOn(box, QPoint(150, 120), QPoint(250, 200));
  QVERIFY(std::abs(l.ScaleSlot(MassFlowDefLogic::PageBox(4)).min_x_ - x0) < 1e-5 * std::abs(x0));
  QVERIFY(std::abs(l.ScaleSlot(MassFlowDefLogic::PageBox(4)).max_x_ - x1) < 1e-5 * std::abs(x1));
  // "Reset Scale" returns the page's picture to automatic ranges.
  QVERIFY(w.form.ResetScaleBtn->isEnabled());
  w.form.ResetScaleBtn->click();
  QVERIFY(std::abs(l.ScaleSlot(MassFlowDefLogic::PageBox(4)).min_x_ - x0) > 1e-3);

  // Page 2: a zoom of the flow over speed lasts until the page is drawn again.
  w.form.PageControl1->setCurrentIndex(1);
  const PictureScaleSlot flow = l.ScaleSlot(MassFlowDefLogic::FlowBox);
  BandOn(w.form.PaintBox20, QPoint(100, 60), QPoint(300, 200));
  QVERIFY(l.ScaleSlot(MassFlowDefLogic::FlowBox).max_x_ < flow.max_x_);
  w.form.SpeedTrackBar->setValue(20);
  QCOMPARE(l.ScaleSlot(MassFlowDefLogic::FlowBox).max_x_, flow.max_x_);
}

QTEST_MAIN(MassFlowDefMouseTest)
#include "MassFlowDefMouseTest.moc"
