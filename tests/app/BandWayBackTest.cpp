// Every picture that a rubber band zooms has a way back to the whole picture:
// the editing pictures of the smoothing windows their "Zoom Out" (the map
// drawn in the automatic ranges of the zoom, however often it is pressed),
// the other pictures a release with the right button and their reset
// buttons. Bands of seeded random sizes and places.

#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <string>

#include "../model/RandomMapFiles.h"
#include "../ui/WindowFixture.h"
#include "app/ManualInput.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "model/MapFilesLoad.h"
#include "output/qt/PlotForm.h"
#include "output/qt/SpecialPlotForm.h"
#include "shaping/qt/EfficiencyDefinition.h"
#include "shaping/qt/MassFlowDef.h"
#include "shaping/qt/SecMapDefinition.h"
#include "shaping/qt/SurgeLineForm.h"

using namespace cambrel;
using randomfiles::EnvNumber;
using randomfiles::Random;

namespace {

// The world a picture shows, from the scaling of its last drawing.
struct Seen {
  double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
  // Whether this shows all of `other`, to a hair.
  bool Holds(const Seen& other) const {
    // The slack is a millionth of this picture's own span on that axis: for x from 0 to 50 it is
    // 0.00005. It absorbs the rounding of the way from pixels back to world values.
    const double dx = 1e-6 * (X1 - X0), dy = 1e-6 * (Y1 - Y0);
    return X0 <= other.X0 + dx && X1 >= other.X1 - dx && Y0 <= other.Y0 + dy && Y1 >= other.Y1 - dy;
  }
  // Compares the four doubles exactly, without the slack of Holds, so a reset has to bring back
  // the very same scaling.
  bool operator==(const Seen&) const = default;
};

std::string Text(const Seen& s) {
  return "x " + std::to_string(s.X0) + ".." + std::to_string(s.X1) + ", y " + std::to_string(s.Y0) + ".." +
         std::to_string(s.Y1);
}

// Turns the edges of the plot area back into world values with the stored scaling. Pixel y grows
// downwards, so the upper end Y1 lies at Yorigin minus Ypixels. The result is a snapshot; after
// another drawing it has to be taken again.
Seen SeenIn(const PictureScaleSlot& slot) {
  TPlotScale s;
  LoadScaleSlot(slot, s);
  Seen seen;
  FromPixelX(s, s.Xorigin, seen.X0);
  FromPixelX(s, s.Xorigin + s.Xpixels, seen.X1);
  FromPixelY(s, s.Yorigin, seen.Y0);
  FromPixelY(s, s.Yorigin - s.Ypixels, seen.Y1);
  return seen;
}

// The plot area of the last drawing, in the picture's pixels.
QRect Plot(const PictureScaleSlot& slot) {
  TPlotScale s;
  LoadScaleSlot(slot, s);
  // The scaling's origin is the lower left corner, while QRect wants the upper left. With the
  // origin at 60,400 and 500 x 300 pixels the rectangle starts at 60,100.
  return QRect(s.Xorigin, s.Yorigin - s.Ypixels, s.Xpixels, s.Ypixels);
}

std::unique_ptr<MapModel> Loaded(const char* measured) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  // A load that reports an error code gives null instead of a partly filled map.
  if (LoadMapFiles(*m, measured, prompts).ErrorCode != 0) return nullptr;
  return m;
}

const char* const Example = CAMBREL_TEST_DATA "/../../examples/axi5.MEA";
const char* const Fan = CAMBREL_TEST_DATA "/shaping/fan-bypass-six-lines.MEA";

// A picture of a window, open on its map.
struct Picture {
  // Box and Slot are functions, so they are asked anew at each use; Slot has to give the scaling
  // after the latest drawing, not the one at opening. The lambdas stored here also share ownership
  // of the window.
  std::function<PaintBox*()> Box;
  std::function<PictureScaleSlot()> Slot;
  // The way back; it may be taken again.
  std::function<void()> Back;
  // Zoom out widens the ranges at each press (as far as the picture's ranges
  // follow the zoom); the others return to the same.
  bool Widens = false;
};

struct Case {
  const char* name;
  // Opens the window and names the picture; the window lives as long as the
  // returned object.
  std::function<std::shared_ptr<void>(Picture&)> open;
};

// Opens the form on a freshly loaded map and lets pending events run, so that the first drawing
// can fill the scale slots before a case reads them. The shared pointer converts to
// shared_ptr<void> and still destroys the fixture by its real type.
template <class Form>
std::shared_ptr<test::WindowFixture<Form>> Opened(const char* measured) {
  auto w = std::make_shared<test::WindowFixture<Form>>(Loaded(measured));
  w->m.SwitchingSmoothWindows = true;
  w->Open();
  QCoreApplication::processEvents();
  return w;
}

// Press and release lie 30 pixels apart in both directions, with a move in between while the
// button is held, so the way back is tried with a mouse that did not stay still.
void RightClick(QWidget* box, QPoint at) {
  QTest::mousePress(box, Qt::RightButton, {}, at);
  test::MoveHeld(box, at + QPoint(30, 30), Qt::RightButton);
  QTest::mouseRelease(box, Qt::RightButton, {}, at + QPoint(30, 30));
}

}  // namespace

class BandWayBackTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryBandHasItsWayBack();
};

// Opens a new window for every case and seed, drags one band, goes back twice and compares the
// world ranges after each step. A fresh window keeps one seed's zoom out of the next.
void BandWayBackTest::EveryBandHasItsWayBack() {
  // Holds a reference to the Picture, not a copy, and looks up the box and the plot centre when
  // the click happens. The Picture must therefore stay where it is for as long as Back may be
  // called.
  const auto rightClick = [](Picture& p) {
    return [&p] { RightClick(p.Box(), Plot(p.Slot()).center()); };
  };
  const Case cases[] = {
      {"mass flow, map",
       [](Picture& p) {
         auto w = Opened<TMassFlowDef>(Example);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().ScaleSlot(1); };
         p.Back = [w] { w->form.ZoomOutBtn->click(); };
         p.Widens = true;
         return w;
       }},
      {"mass flow, side picture",
       [rightClick](Picture& p) {
         auto w = Opened<TMassFlowDef>(Example);
         p.Box = [w] { return w->form.PaintBox3; };
         // The side pictures' slots count from SideBox: PaintBox2 has SideBox itself and PaintBox3
         // the one after it. A wrong pairing would drag on one picture and measure another.
         p.Slot = [w] { return w->form.Logic().ScaleSlot(MassFlowDefLogic::SideBox + 1); };
         p.Back = rightClick(p);
         return w;
       }},
      {"mass flow, side picture's reset",
       [](Picture& p) {
         auto w = Opened<TMassFlowDef>(Example);
         p.Box = [w] { return w->form.PaintBox2; };
         p.Slot = [w] { return w->form.Logic().ScaleSlot(MassFlowDefLogic::SideBox); };
         p.Back = [w] { w->form.ResetScale2Btn->click(); };
         return w;
       }},
      {"efficiency, speed line",
       [](Picture& p) {
         auto w = Opened<TEfficiencyDefinition>(Example);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().ScaleSlot(SlotOf(EffPicture::SpeedLine)); };
         p.Back = [w] { w->form.ZoomOutBtn->click(); };
         p.Widens = true;
         return w;
       }},
      {"efficiency, side picture",
       [rightClick](Picture& p) {
         auto w = Opened<TEfficiencyDefinition>(Example);
         p.Box = [w] { return w->form.PaintBox4; };
         p.Slot = [w] { return w->form.Logic().ScaleSlot(SlotOf(EffPicture::Side4)); };
         p.Back = rightClick(p);
         return w;
       }},
      {"efficiency, page 3",
       [rightClick](Picture& p) {
         auto w = Opened<TEfficiencyDefinition>(Example);
         // The index counts from 0, so 2 is the third page. Events run again afterwards, because
         // the page has to be drawn before its scaling can be read.
         w->form.PageControl1->setCurrentIndex(2);
         QCoreApplication::processEvents();
         p.Box = [w] { return w->form.PaintBox30; };
         p.Slot = [w] { return w->form.Logic().ScaleSlot(SlotOf(EffPicture::Page3)); };
         p.Back = rightClick(p);
         return w;
       }},
      {"secondary map, editing picture",
       [](Picture& p) {
         auto w = Opened<TSecMapDefinition>(Fan);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().Pictures.Slot(1); };
         p.Back = [w] { w->form.ZoomOutBtn->click(); };
         p.Widens = true;
         return w;
       }},
      {"picture collection",
       [rightClick](Picture& p) {
         auto w = Opened<TPlotForm>(Example);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().Pictures.Slot(PlotFormLogic::PictureBox); };
         p.Back = rightClick(p);
         return w;
       }},
      {"special plots",
       [rightClick](Picture& p) {
         auto w = Opened<TSpecialPlotForm>(Example);
         w->form.OKBtn->click();
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().Pictures.Slot(SpecialPlotFormLogic::PlotBox); };
         p.Back = rightClick(p);
         return w;
       }},
      {"data editor",
       [rightClick](Picture& p) {
         auto w = Opened<TManualInput>(Example);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.ScaleSlot(0); };
         p.Back = rightClick(p);
         return w;
       }},
      {"data editor, reset",
       [](Picture& p) {
         auto w = Opened<TManualInput>(Example);
         p.Box = [w] { return w->form.PaintBox2; };
         // The editor's slots count from 0 while its boxes and reset buttons count from 1, so slot
         // 1 goes with PaintBox2 and ResetBtn2.
         p.Slot = [w] { return w->form.ScaleSlot(1); };
         p.Back = [w] { w->form.ResetBtn2->click(); };
         return w;
       }},
      {"surge line",
       [rightClick](Picture& p) {
         auto w = Opened<TSurgeLineForm>(Example);
         p.Box = [w] { return w->form.PaintBox1; };
         p.Slot = [w] { return w->form.Logic().Pictures.Slot(SurgeLineFormLogic::MapBox); };
         p.Back = rightClick(p);
         return w;
       }},
  };
  // With first 1 and count 3 the seeds 1, 2 and 3 run for each of the twelve cases, 36 windows in
  // all. To repeat a single failure, set the seed to the one in its message and the count to 1.
  const std::uint64_t first = EnvNumber("CAMBREL_BAND_SEED", 1), count = EnvNumber("CAMBREL_BAND_COUNT", 3);
  for (const Case& c : cases)
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
      const std::string name = std::string(c.name) + ", seed " + std::to_string(seed);
      // Declared before the window and so destroyed after it; its lambdas may hold the last share
      // of the fixture, which then goes when they do.
      Picture p;
      const std::shared_ptr<void> window = c.open(p);
      Random r(seed);
      const Seen whole = SeenIn(p.Slot());
      const QRect plot = Plot(p.Slot());
      // Guards the band sizes below: a plot of 101 pixels still gives a band of at least 20
      // pixels.
      QVERIFY2(plot.width() > 100 && plot.height() > 100, name.c_str());
      // A band of a fifth to a half of the plot each way, within it.
      const int w = r.Int(plot.width() / 5, plot.width() / 2), h = r.Int(plot.height() / 5, plot.height() / 2);
      // The start leaves room for the band. With left 60 and width 500, right is 559; a band 250
      // wide starts at 309 at the latest and ends at 559.
      const QPoint from(r.Int(plot.left(), plot.right() - w), r.Int(plot.top(), plot.bottom() - h));
      test::DragOn(p.Box(), from, from + QPoint(w, h));
      const Seen zoomed = SeenIn(p.Slot());
      // Being inside the whole picture is not enough, since an ignored drag would pass that too;
      // the ranges must also have changed.
      QVERIFY2(whole.Holds(zoomed) && !(zoomed == whole), (name + ": the band zoomed to " + Text(zoomed)).c_str());
      p.Back();
      const Seen back = SeenIn(p.Slot());
      // Holds instead of equality, because Zoom Out may come back to wider ranges than those at
      // opening.
      QVERIFY2(back.Holds(whole), (name + ": back at " + Text(back) + ", not " + Text(whole)).c_str());
      p.Back();
      const Seen again = SeenIn(p.Slot());
      // The second way back starts from a picture no longer zoomed. Zoom Out may widen further or
      // stay, but must not lose anything; the others must land on exactly the same ranges.
      QVERIFY2(p.Widens ? again.Holds(back) : again == back, (name + ": again " + Text(again)).c_str());
    }
}

// The application object has to exist before the first widget is made. The result of qExec, 0 when
// nothing failed, becomes the exit code.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  BandWayBackTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BandWayBackTest.moc"
