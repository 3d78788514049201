// The digitizer's drawing area.
#include <QtTest>
#include <string>
#include <vector>

#include "app/BitMapCanvas.h"
#include "ui/PictureHost.h"
#include "ui/PictureMouseRoute.h"

using namespace cambrel;

namespace {

// Notes what reaches it, and draws a red pixel-wide line as its feedback.
class NotingTool : public PictureTool {
 public:
  void Press(const PictureMouse& mouse, DrawingSurface& over) override {
    Note("press", mouse.At, mouse.Button);
    dragging = mouse.Button == MouseButton::Left;
    over.SetPenColor(0x0000FF);
    over.MoveTo(mouse.At.x, mouse.At.y);
    over.LineTo(mouse.At.x + 10, mouse.At.y);
  }
  bool Dragging() const override { return dragging; }
  void Drag(TPoint at, DrawingSurface&) override { Note("drag", at); }
  void Hover(TPoint at) override { Note("hover", at); }
  void Release(const PictureMouse& mouse) override {
    Note("release", mouse.At, mouse.Button);
    dragging = false;
  }
  PictureCursor Cursor() const override { return cursor; }

  std::vector<std::string> noted;
  bool dragging = false;
  PictureCursor cursor = PictureCursor::Cross;

 private:
  void Note(const char* what, TPoint at, MouseButton button = MouseButton::Left) {
    const char* buttons[] = {"", " middle", " right"};
    noted.push_back(std::string(what) + " " + std::to_string(at.x) + "," + std::to_string(at.y) +
                    buttons[static_cast<int>(button)]);
  }
};

// Counts the steps and state copies the mouse asks of the window.
struct CountingHost : PictureHost {
  void RunPictureStep(const std::function<void()>& step) override {
    ++steps;
    step();
  }
  void SyncPictureState() override { ++steps; }
  int steps = 0;
};

}  // namespace

class BitMapCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  // The digitizer's blank picture is made when first drawn on.
  void digitizerStartsWithoutAPicture() {
    BitMapCanvas canvas;
    QVERIFY(canvas.Picture().isNull());
    QCOMPARE(canvas.size(), QSize(800, 600));
    canvas.Redraw();
    QCOMPARE(canvas.Picture().size(), QSize(800, 600));
    QCOMPARE(canvas.Picture().pixel(10, 10), qRgb(255, 255, 255));
  }

  // The canvas decides nothing: routed as the window routes it, every press,
  // move and release goes to the tool of the moment, each reaching the
  // window, what the tool draws at a press lands on what is shown, and the
  // canvas wears the tool's cursor.
  void theMouseGoesToTheCurrentTool() {
    BitMapCanvas canvas;
    NotingTool first, second;
    CountingHost host;
    PictureMouseRoute route(
        &canvas, [&canvas](const std::function<void(DrawingSurface&)>& draw) { canvas.DrawFeedback(draw); });
    PictureTool* current = &first;
    route.Follow([&current] { return current; }, host);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(canvas.cursor().shape(), Qt::CrossCursor);

    QTest::mouseMove(&canvas, {20, 30});
    QTest::mousePress(&canvas, Qt::LeftButton, {}, {40, 50});
    QMouseEvent held(QEvent::MouseMove, QPointF(60, 70), canvas.mapToGlobal(QPointF(60, 70)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &held);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {60, 70});
    QTest::mouseClick(&canvas, Qt::RightButton, {}, {5, 6});
    QCOMPARE(first.noted, (std::vector<std::string>{"hover 20,30", "press 40,50", "drag 60,70", "release 60,70",
                                                     "press 5,6 right", "release 5,6 right"}));
    QCOMPARE(host.steps, 6);
    QCOMPARE(canvas.Image().pixelColor(45, 50), QColor(Qt::red));

    second.cursor = PictureCursor::Modify;
    current = &second;
    route.ShowToolCursor();
    QTest::mouseMove(&canvas, {80, 90});
    QCOMPARE(second.noted, std::vector<std::string>{"hover 80,90"});
    QCOMPARE(first.noted.size(), std::size_t(6));
    QCOMPARE(canvas.cursor().shape(), Qt::PointingHandCursor);
  }
};

QTEST_MAIN(BitMapCanvasTest)
#include "BitMapCanvasTest.moc"
