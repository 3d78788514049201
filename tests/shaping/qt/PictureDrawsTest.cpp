// Each step of the smoothing windows draws each picture at most once, and
// only the pictures whose content it changed: counted per paint box for
// opening, a change of page, a band zoom, a change of a picture's list (or
// of the view or the task) and a double click without a move, in the
// mass-flow, efficiency and secondary-map windows.

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <map>
#include <set>

#include "../../model/MapTestMaps.h"
#include "../../ui/WindowFixture.h"
#include "../core/FixtureMaps.h"
#include "../core/ShapingTestMaps.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/qt/EfficiencyDefinition.h"
#include "shaping/qt/MassFlowDef.h"
#include "shaping/qt/SecMapDefinition.h"

using namespace cambrel;

namespace {

// The draws of every paint box of a window, by its name, since the last
// Take.
class Draws : public QObject {
 public:
  // The boxes are looked up once, here, so one created later would not be counted. Each lambda
  // keeps its box's name by value, and passing this as the context ends the connections when the
  // counter is destroyed.
  explicit Draws(QWidget* window) {
    for (PaintBox* box : window->findChildren<PaintBox*>())
      connect(box, &PaintBox::redrawn, this, [this, name = box->objectName()] { ++counts_[name]; });
  }
  // The counts once the step's events have run.
  std::map<QString, int> Take() {
    // Several rounds, because an event handled in one round can post another that is handled in
    // the next.
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    std::map<QString, int> counts;
    // The swap leaves counts_ empty, so the next step starts from zero and every Take reports just
    // what happened since the last one.
    counts.swap(counts_);
    return counts;
  }

 private:
  // A box gets its entry with its first draw. One that was not drawn is missing here and does not
  // stand at 0, which is why Fault needs its second loop.
  std::map<QString, int> counts_;
};

// Each box of `drawn` once, no other box.
QString Fault(const std::map<QString, int>& counts, const std::set<QString>& drawn) {
  QStringList faults;
  // Catches draws too many. With counts {PaintBox1: 2, PaintBox3: 1} and only PaintBox1 expected,
  // the text is "PaintBox1 drawn 2 times, PaintBox3 drawn 1 times".
  for (const auto& [box, n] : counts)
    if (n != (drawn.count(box) ? 1 : 0)) faults << QStringLiteral("%1 drawn %2 times").arg(box).arg(n);
  // Catches draws too few: an expected box without an entry never came up in the loop above.
  for (const QString& box : drawn)
    if (!counts.count(box)) faults << box + QStringLiteral(" not drawn");
  return faults.join(QStringLiteral(", "));
}

// A macro and not a function, because QVERIFY2 must return from the test itself. It reads the
// local variable step of the calling test, and takes the expected boxes as __VA_ARGS__ since the
// commas in a braced list would otherwise split it into several arguments.
#define EXPECT_DRAWS(counts, ...)                               \
  do {                                                          \
    const QString fault = Fault(counts, __VA_ARGS__);          \
    QVERIFY2(fault.isEmpty(), qPrintable(step + ": " + fault)); \
  } while (false)

// A band in the middle of a picture's plot area.
void Band(PaintBox* box, const PictureScaleSlot& slot) {
  // Pixel y grows downwards and Yorigin is the lower edge, so the band runs from a quarter to
  // three quarters of the plot area both ways. With origin (50, 250) and 400 x 200 pixels it goes
  // from (150, 100) to (350, 200).
  TPlotScale s;
  LoadScaleSlot(slot, s);
  const QPoint from(s.Xorigin + s.Xpixels / 4, s.Yorigin - 3 * s.Ypixels / 4);
  test::DragOn(box, from, from + QPoint(s.Xpixels / 2, s.Ypixels / 2));
}

// The full order of events Qt gives for a double click: the second press arrives as the
// double-click event, followed by its own release. All four share one point, so no drag comes
// about.
void DoubleClick(PaintBox* box) {
  const QPoint at(box->width() / 2, box->height() / 2);
  QTest::mousePress(box, Qt::LeftButton, {}, at);
  QTest::mouseRelease(box, Qt::LeftButton, {}, at);
  QTest::mouseDClick(box, Qt::LeftButton, {}, at);
  QTest::mouseRelease(box, Qt::LeftButton, {}, at);
}

}  // namespace

class PictureDrawsTest : public QObject {
  Q_OBJECT
 private slots:
  void MassFlowWindow();
  void EfficiencyWindow();
  void SecondaryMapWindow();
};

// The steps run on one window and build on each other: each starts with the page, the zoom and the
// line the previous one left. Every step needs its Take, or its draws would be charged to the
// next.
void PictureDrawsTest::MassFlowWindow() {
  test::WindowFixture<TMassFlowDef> w(shapingmaps::SixLines());
  w.m.SwitchingSmoothWindows = true;
  // Connected before Open; otherwise the draws of the opening would be missed.
  Draws draws(&w.form);
  QString step = QStringLiteral("opening");
  w.Open();
  const std::set<QString> page1{"PaintBox1", "PaintBox2", "PaintBox3", "PaintBox4"};
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("page 2");
  w.form.PageControl1->setCurrentIndex(1);
  // Only the three pictures of the new page may draw; a draw of a page 1 picture, now out of
  // sight, is reported as a fault.
  EXPECT_DRAWS(draws.Take(), {"PaintBox20", "PaintBox20BottomLeft", "PaintBox20BottomRight"});
  step = QStringLiteral("page 5");
  // Tab indices count from 0, so 4 is page 5.
  w.form.PageControl1->setCurrentIndex(4);
  EXPECT_DRAWS(draws.Take(), {"PaintBox50"});
  step = QStringLiteral("back to page 1");
  w.form.PageControl1->setCurrentIndex(0);
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("a band on the map");
  // The slot must belong to the box dragged on, because the band's pixels are worked out from that
  // picture's scale.
  Band(w.form.PaintBox1, w.form.Logic().ScaleSlot(1));
  EXPECT_DRAWS(draws.Take(), {"PaintBox1"});
  step = QStringLiteral("a band on a side picture");
  Band(w.form.PaintBox3, w.form.Logic().ScaleSlot(MassFlowDefLogic::SideBox + 1));
  EXPECT_DRAWS(draws.Take(), {"PaintBox3"});
  step = QStringLiteral("a side picture's list");
  // Emits the signal of a choice made by the user. setCurrentIndex would not emit activated.
  w.form.ComboBox4->activated(2);
  EXPECT_DRAWS(draws.Take(), {"PaintBox4"});
  step = QStringLiteral("a double click on the map");
  DoubleClick(w.form.PaintBox1);
  // The empty set asks for no draw at all, so any entry in the counts is a fault.
  EXPECT_DRAWS(draws.Take(), {});
  step = QStringLiteral("a double click on a side picture");
  DoubleClick(w.form.PaintBox2);
  EXPECT_DRAWS(draws.Take(), {});
  step = QStringLiteral("the next line");
  w.form.NextBtn->click();
  // Another line changes what all four pictures show, in contrast to the band and list steps,
  // which touch a single one.
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("the window made smaller");
  w.form.showNormal();
  // The change to the normal state and the resize are counted as one step, and together they may
  // cost each picture a single draw.
  w.form.resize(w.form.width() - 100, w.form.height() - 80);
  EXPECT_DRAWS(draws.Take(), page1);
}

// The same scheme for the efficiency window: steps on one window, each followed by its Take. Here
// SlotOf turns a picture's name into the number of its scale slot.
void PictureDrawsTest::EfficiencyWindow() {
  test::WindowFixture<TEfficiencyDefinition> w(testmaps::CompressorTestMap());
  w.m.SwitchingSmoothWindows = true;
  Draws draws(&w.form);
  QString step = QStringLiteral("opening");
  w.Open();
  const std::set<QString> page1{"PaintBox1", "PaintBox2", "PaintBox3", "PaintBox4"};
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("page 5");
  w.form.PageControl1->setCurrentIndex(4);
  // Page 5 has three pictures in this window, where the mass-flow window has one.
  EXPECT_DRAWS(draws.Take(), {"PaintBox50Top", "PaintBox50BottomLeft", "PaintBox50BottomRight"});
  step = QStringLiteral("page 3");
  w.form.PageControl1->setCurrentIndex(2);
  EXPECT_DRAWS(draws.Take(), {"PaintBox30"});
  step = QStringLiteral("back to page 1");
  w.form.PageControl1->setCurrentIndex(0);
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("a band on the speed line");
  Band(w.form.PaintBox1, w.form.Logic().ScaleSlot(SlotOf(EffPicture::SpeedLine)));
  EXPECT_DRAWS(draws.Take(), {"PaintBox1"});
  step = QStringLiteral("a band on a side picture");
  Band(w.form.PaintBox2, w.form.Logic().ScaleSlot(SlotOf(EffPicture::Side2)));
  EXPECT_DRAWS(draws.Take(), {"PaintBox2"});
  step = QStringLiteral("a side picture's list");
  w.form.ComboBox3->activated(4);
  EXPECT_DRAWS(draws.Take(), {"PaintBox3"});
  step = QStringLiteral("a view");
  w.form.SpeedBtns[2]->click();
  // A view changes the speed-line picture alone; the three side pictures must stay as they are.
  EXPECT_DRAWS(draws.Take(), {"PaintBox1"});
  step = QStringLiteral("a double click on the speed line");
  DoubleClick(w.form.PaintBox1);
  EXPECT_DRAWS(draws.Take(), {});
  step = QStringLiteral("a double click on a side picture");
  DoubleClick(w.form.PaintBox4);
  EXPECT_DRAWS(draws.Take(), {});
}

// This window runs on a fan map read from a data file, and its scale slots are reached through
// Logic().Pictures.
void PictureDrawsTest::SecondaryMapWindow() {
  test::WindowFixture<TSecMapDefinition> w(
      shapingmaps::LoadedMap(shapingmaps::ShapingData("fan-bypass-six-lines.MEA"), true));
  Draws draws(&w.form);
  QString step = QStringLiteral("opening");
  w.Open();
  const std::set<QString> page1{"PaintBox1", "PaintBox2", "PaintBox3", "PaintBox4"};
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("page 2");
  w.form.PageControl1->setCurrentIndex(1);
  EXPECT_DRAWS(draws.Take(), {"PaintBox20"});
  step = QStringLiteral("back to page 1");
  w.form.PageControl1->setCurrentIndex(0);
  EXPECT_DRAWS(draws.Take(), page1);
  step = QStringLiteral("a band on the editing picture");
  Band(w.form.PaintBox1, w.form.Logic().Pictures.Slot(1));
  EXPECT_DRAWS(draws.Take(), {"PaintBox1"});
  step = QStringLiteral("a task");
  w.form.DrawEffBtn->click();
  // A new task changes the editing picture and PaintBox2 beside it. PaintBox3 and PaintBox4 do not
  // depend on the task and must not be drawn.
  EXPECT_DRAWS(draws.Take(), {"PaintBox1", "PaintBox2"});
  step = QStringLiteral("a double click on the editing picture");
  DoubleClick(w.form.PaintBox1);
  EXPECT_DRAWS(draws.Take(), {});
}

// The application object must exist before the first widget and outlive the test, which the order
// of the two locals ensures. qExec returns 0 if everything passed, so its result serves as the
// exit code.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  PictureDrawsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "PictureDrawsTest.moc"
