// The mouse of a picture widget routed to its tool: a release is a step of
// the window, a press or a move only has the window copy its state, a side
// button reaches nobody, and the cursor waits until the picture shows.
#include <QtTest>
#include <string>
#include <vector>

#include "drawing/qt/PaintBox.h"
#include "ui/PictureHost.h"
#include "ui/PictureMouseRoute.h"

using namespace cambrel;

namespace {

// Notes what reaches it; a press draws a short blue line as its feedback.
class NotingTool : public PictureTool {
 public:
  void Press(const PictureMouse& mouse, DrawingSurface& over) override {
    noted.push_back("press" + std::string(mouse.DoubleClick ? " double" : ""));
    dragging = true;
    over.SetPenColor(0xFF0000);
    over.MoveTo(mouse.At.x, mouse.At.y);
    over.LineTo(mouse.At.x + 10, mouse.At.y);
  }
  bool Dragging() const override { return dragging; }
  void Drag(TPoint, DrawingSurface&) override { noted.push_back("drag"); }
  void Hover(TPoint) override { noted.push_back("hover"); }
  void Release(const PictureMouse&) override {
    noted.push_back("release");
    dragging = false;
  }
  PictureCursor Cursor() const override { return PictureCursor::Modify; }

  std::vector<std::string> noted;
  bool dragging = false;
};

// Notes which of its calls each event made.
struct NotingHost : PictureHost {
  void RunPictureStep(const std::function<void()>& step) override {
    step();
    calls.push_back("step");
  }
  void SyncPictureState() override { calls.push_back("sync"); }
  std::vector<std::string> calls;
};

}  // namespace

class PictureMouseRouteTest : public QObject {
  Q_OBJECT

 private slots:
  void ReleasesAreStepsPressesAndMovesCopyTheState() {
    PaintBox box;
    box.resize(200, 200);
    box.SetPainterForShow([](DrawingSurface&, int, int) {});
    PictureMouseRoute route(&box, [&box](const std::function<void(DrawingSurface&)>& draw) { box.DrawOver(draw); });
    NotingTool tool;
    NotingHost host;
    route.Follow([&tool]() -> PictureTool* { return &tool; }, host);
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);  // not before the picture shows
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);

    struct Case {
      const char* name;
      std::function<void()> events;
      std::vector<std::string> noted, calls;
    };
    const auto held = [&box](QPoint at) {
      QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(&box, &move);
    };
    for (const Case& c : {
             Case{"hover", [&] { QTest::mouseMove(&box, {20, 30}); }, {"hover"}, {"sync"}},
             Case{"drag",
                  [&] {
                    QTest::mousePress(&box, Qt::LeftButton, {}, {40, 50});
                    held({60, 70});
                    QTest::mouseRelease(&box, Qt::LeftButton, {}, {60, 70});
                  },
                  {"press", "drag", "release"},
                  {"sync", "sync", "step"}},
             Case{"double click", [&] { QTest::mouseDClick(&box, Qt::LeftButton, {}, {5, 6}); },
                  {"press double"}, {"sync"}},
             Case{"side button",
                  [&] {
                    QTest::mousePress(&box, Qt::XButton1, {}, {5, 6});
                    QTest::mouseRelease(&box, Qt::XButton1, {}, {5, 6});
                  },
                  {},
                  {}},
         }) {
      tool.noted.clear();
      host.calls.clear();
      c.events();
      QVERIFY2(tool.noted == c.noted, c.name);
      QVERIFY2(host.calls == c.calls, c.name);
    }
    // The press drew its feedback over the picture.
    QCOMPARE(box.Image().pixelColor(45, 50), QColor(Qt::blue));
  }
};

QTEST_MAIN(PictureMouseRouteTest)
#include "PictureMouseRouteTest.moc"
