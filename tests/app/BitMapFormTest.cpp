// The digitizer window as a user works it: pictures of a known map drawn with
// the program's own drawing layer and turned by a few degrees, the scale
// markers dragged with the mouse, the points clicked, the lines stored.

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "app/BitMapCanvas.h"
#include "app/BitMapForm.h"
#include "drawing/core/Axes.h"
#include "drawing/core/Lines.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/QtSurface.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "ui/core/ScriptedWindowContext.h"

using namespace cambrel;
using Cmd = TBitMapForm::Command;

namespace {

using Texts = std::vector<std::string>;

// Three speed lines of five points, from the surge end to the choke end.
constexpr int Lines = 3, Points = 5;
// Lines and points count from 0 in these tables and from 1 in the window's rows and in the model,
// so Speed[0] is compared with SpeedValues[1].
constexpr double Speed[Lines] = {0.8, 0.9, 1.0};
// Both charts share these flows as their x values. That lets an efficiency read from the second
// picture go beside the pressure ratio read at the same flow. The flows must stay within the 5 to
// 11 of the x axis.
constexpr double Flow[Lines][Points] = {{6.0, 6.5, 7.0, 7.5, 7.8}, {7.0, 7.6, 8.2, 8.6, 8.9}, {8.2, 8.8, 9.4, 9.8, 10.0}};
constexpr double PressureRatio[Lines][Points] = {
    {2.4, 2.3, 2.1, 1.8, 1.5}, {2.9, 2.8, 2.55, 2.2, 1.8}, {3.5, 3.35, 3.05, 2.6, 2.1}};
constexpr double Efficiency[Lines][Points] = {
    {0.80, 0.84, 0.85, 0.82, 0.75}, {0.79, 0.83, 0.86, 0.83, 0.74}, {0.78, 0.82, 0.84, 0.81, 0.72}};

// A chart of y over x, as a scanned picture shows it: drawn with the drawing
// layer and turned by `turn` degrees about its centre. Pixel() gives where a
// chart value lies in the turned picture.
struct Chart {
  QImage image;
  // The axis calls in DrawChart run on this very object, so Pixel() converts with the same scale
  // the picture was drawn with.
  TPlotState ps;
  QTransform turn;

  // Chart y grows upwards and pixel y downwards, hence the minus sign. The turn comes last because
  // it was applied to the finished flat picture, axes included.
  QPointF Pixel(double x, double y) const {
    return turn.map(QPointF(ps.Xorigin + ToPixelX(ps, x), ps.Yorigin - ToPixelY(ps, y)));
  }
  // A mouse click needs whole pixels, so up to half a pixel is lost in each direction. The
  // tolerances of the final comparison have to take that up.
  QPoint Click(double x, double y) const { return Pixel(x, y).toPoint(); }
};

// The picture is made in two steps: a flat chart from the drawing layer, then a copy painted
// through the turn. The ranges are given as start and span, so 5 and 6 mean an axis from 5 to 11.
// The array reference ties y to the size of the Flow table.
Chart DrawChart(double xMin, double xSpan, double yMin, double ySpan, const char* xTitle, const char* yTitle,
                const double (&y)[Lines][Points], double turnDegrees) {
  Chart c;
  const int width = 760, height = 600;
  TPlotState& ps = c.ps;
  ps.PageWidth = width, ps.PageHeight = height;
  // The axes run from pixel (90, 530) to 690 on the right and 70 at the top. The margins around
  // them keep the axis ends inside the picture when it is turned by a few degrees, and so within
  // reach of a click.
  ps.Xorigin = 90, ps.Xpixels = 600, ps.Yorigin = 530, ps.Ypixels = 460;
  const QImage flat = RenderImage(width, height, [&](DrawingSurface& s) {
    // The axes must come before the lines: these two calls are what hands the value ranges to ps,
    // and ToPixelX and ToPixelY below depend on them.
    XAxis(s, ps, TLogFont(), false, 0, height, ps.Xorigin, ps.Xpixels, ps.Yorigin, xMin, xSpan, xTitle);
    YAxis(s, ps, TLogFont(), false, 0, width, ps.Xorigin, ps.Yorigin, ps.Ypixels, yMin, ySpan, yTitle);
    PlotPenWidth(s, ps, 2);
    // Five points make four segments, so j starts at 1 and each segment joins point j - 1 to point
    // j.
    for (int i = 0; i < Lines; ++i)
      for (int j = 1; j < Points; ++j)
        DrawLine(s, ps, ps.Xorigin + ToPixelX(ps, Flow[i][j - 1]), ps.Yorigin - ToPixelY(ps, y[i][j - 1]),
                 ps.Xorigin + ToPixelX(ps, Flow[i][j]), ps.Yorigin - ToPixelY(ps, y[i][j]));
  });
  // QTransform applies the last call to a point first: the centre (380, 300) moves to (0, 0), the
  // turn happens there, and the first translate moves it back. In another order the chart would
  // swing about the top left corner.
  c.turn.translate(width / 2.0, height / 2.0);
  c.turn.rotate(turnDegrees);
  c.turn.translate(-width / 2.0, -height / 2.0);
  c.image = QImage(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the turned chart leaves wedges at the corners
  // uncovered, so the ground is painted first.
  c.image.fill(Qt::white);
  QPainter p(&c.image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The same transform is used by Pixel(). Turning the picture in any other way would part the
  // drawn points from the computed ones.
  p.setTransform(c.turn);
  p.drawImage(0, 0, flat);
  return c;
}

// Remembers the file box it was shown.
class Prompts : public ScriptedPrompts {
 public:
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override {
    // The request is stored before the scripted answer is fetched. A later file box overwrites it,
    // so a test has to look at it before opening the next picture.
    lastRequest = request;
    return ScriptedPrompts::OpenFileName(request, path);
  }
  FileBoxRequest lastRequest;
};

// One window with its scripted surroundings. Answers, inputs and file names are queued in prompts
// before the step that asks for them, since the window asks in the middle of a click or while it
// opens.
struct Digitizer {
  // Declared before form, so it is destroyed after it: the window is built on this context and
  // must not outlive it. The pointer and the reference below lead into it too.
  ScriptedWindowContext<Prompts> context;
  MapModel* m = &context.m;
  Prompts& prompts = context.prompts;
  std::unique_ptr<TBitMapForm> form;
  // The directory and the pictures saved in it are removed when the test ends.
  QTemporaryDir dir;

  Digitizer() { form = std::make_unique<TBitMapForm>(context.Context()); }
  BitMapCanvas* Canvas() const { return form->PaintBox1(); }

  std::string Save(const QImage& image, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    image.save(path, "BMP");
    return path.toStdString();
  }
  // Opens the window on a picture; the first line's value comes after the
  // scale points.
  void Open(const std::string& picture) {
    // Queued before show(), because the window asks for its picture while it opens.
    prompts.FileNext(picture);
    form->show();
    // A failed check returns from this helper only. The failure is recorded, but the calling test
    // runs on.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // This keeps the event loop running and looks again until the text appears or the time is up,
    // so the picture need not be loaded when show() returns.
    QTRY_COMPARE(form->StatusPanel(1)->text(), QStringLiteral("Set Scales"));
  }
  // Opens the window on a white picture of 400 x 300.
  void OpenBlank() {
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    Open(Save(blank, "blank.bmp"));
  }
  // Positions are in canvas pixels. The stop halfway gives the window a real movement to follow
  // between press and release. If no marker is near `from`, nothing is moved.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Canvas(), QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
    QTest::mouseMove(Canvas(), to);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
  }
  // Markers count from 1: the origin, the maximum of x, the maximum of y.
  QPoint MarkerAt(int i) const { return {form->Logic().Marker(i).x, form->Logic().Marker(i).y}; }
  // Drags marker i to `to` and confirms the values not filled in already.
  void SetScalePoint(int i, QPoint to, const char* x, const char* y) {
    Drag(MarkerAt(i), to);
    QVERIFY(form->Panel2()->isVisible());
    // A box locked to the origin's value is skipped, so the text passed for it is not used: y for
    // point 2, x for point 3. Free boxes are cleared first, as typing would otherwise add to what
    // they hold.
    for (auto [edit, text] : {std::pair{form->Edit1(), x}, std::pair{form->Edit2(), y}})
      if (edit->isEnabled()) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
      }
    // The window may refuse the values and keep the entry open. Callers that expect this check
    // Panel2 themselves.
    QTest::mouseClick(form->OKBtn(), Qt::LeftButton);
  }
  void ClickPoint(QPoint p) { QTest::mouseClick(Canvas(), Qt::LeftButton, {}, p); }
  void ClickRow(int row) {
    QTableWidget* grid = form->StringGrid1();
    // The row must be in view first, or its rectangle would lie outside the viewport and the click
    // would miss it. visualItemRect() gives viewport coordinates, which is why the click goes to
    // the viewport and not to the table.
    grid->scrollToItem(grid->item(row - 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, 1)).center());
  }
  // A real click rather than a direct call, so a disabled button does nothing here either.
  void Press(Cmd c) { QTest::mouseClick(form->Button(c), Qt::LeftButton); }
  // Rows count from 1, columns from 0: the surge mark, the y value, the x value. A cell without an
  // item reads as empty, the same as one with no text.
  QString Cell(int row, int column) const {
    QTableWidgetItem* item = form->StringGrid1()->item(row - 1, column);
    return item ? item->text() : QString();
  }
};

// The tolerance is a share of the known value: 0.005 at 2.4 allows 0.012. A known value of 0 would
// demand an exact match.
bool Near(double value, double known, double tolerance) { return std::abs(value - known) <= tolerance * std::abs(known); }

}  // namespace

// QtTest runs each private slot as a test of its own. Each builds its own Digitizer, so none
// depends on what another left behind.
class BitMapFormTest : public QObject {
  Q_OBJECT
 private slots:
  void DigitizesAKnownMapFromTurnedPictures();
  void ScaleMarkersAndTheValueEntry();
  void ThirtyClicksFillTwentyFourRows();
  void ExitWithTooFewLinesAsksFirstAndKeepsThePoints();
  void PropellerMapCaptions();
  void MenusAndTheChartKindTheyCheck();
};

void BitMapFormTest::DigitizesAKnownMapFromTurnedPictures() {
  Digitizer d;
  // The two pictures are turned by different angles in opposite directions, so the scale has to
  // come from each picture's own three points; one kept from the first would misread the second.
  const Chart pressure = DrawChart(5, 6, 1, 3, "Flow", "P/P", PressureRatio, 3);
  const Chart efficiency = DrawChart(5, 6, 0.6, 0.3, "Flow", "Eff", Efficiency, -2);
  d.Open(d.Save(pressure.image, "pressure.bmp"));
  if (qEnvironmentVariableIsSet("CAMBREL_SHOT_DIR")) {
    // The pictures to digitize by hand, with the pixels of their scale points
    // and of the map's points.
    const QString dir = qEnvironmentVariable("CAMBREL_SHOT_DIR") + "/";
    pressure.image.save(dir + "pressure.bmp", "BMP");
    efficiency.image.save(dir + "efficiency.bmp", "BMP");
    QFile list(dir + "pixels.txt");
    // The directory must exist already; if the file can't be opened, the test ends here.
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&list);
    auto line = [&](const char* what, QPoint p) { out << what << ' ' << p.x() << ' ' << p.y() << '\n'; };
    line("pressure-scale", pressure.Click(5, 1));
    line("pressure-scale", pressure.Click(11, 1));
    line("pressure-scale", pressure.Click(5, 4));
    line("efficiency-scale", efficiency.Click(5, 0.6));
    line("efficiency-scale", efficiency.Click(11, 0.6));
    line("efficiency-scale", efficiency.Click(5, 0.9));
    for (int i = 0; i < Lines; ++i)
      for (int j = 0; j < Points; ++j) {
        line("pressure", pressure.Click(Flow[i][j], PressureRatio[i][j]));
        line("efficiency", efficiency.Click(Flow[i][j], Efficiency[i][j]));
      }
  }
  QCOMPARE(d.prompts.lastRequest.Filter, std::string("Bitmaps|*.BMP|All Files|*.*"));
  QCOMPARE(d.prompts.lastRequest.DefaultExtension, std::string("BMP"));
  QCOMPARE(d.m->BitmapFileName, std::string("pressure.bmp"));
  // The canvas is as large as the picture, so picture pixels serve as click positions without
  // conversion.
  QCOMPARE(d.Canvas()->size(), pressure.image.size());
  QVERIFY(d.form->Timer1()->isActive());
  QCOMPARE(d.form->Timer1()->interval(), 300);

  // Scale points on the axis ends; the first line's value follows.
  d.prompts.InputNext("0.8");
  d.SetScalePoint(1, pressure.Click(5, 1), "5", "1");
  QCOMPARE(d.form->StatusPanel(4)->text(), QStringLiteral("origin  defined"));
  d.SetScalePoint(2, pressure.Click(11, 1), "11", "");
  QCOMPARE(d.form->Edit2()->text(), QStringLiteral("1"));  // shared with the origin
  d.SetScalePoint(3, pressure.Click(5, 4), "", "4");
  QVERIFY(d.form->Logic().InReadingMode());
  QCOMPARE(d.form->StatusPanel(1)->text(), QStringLiteral("Read Map"));
  QCOMPARE(d.form->StatusPanel(4)->text(), QStringLiteral("pressure.bmp"));
  QCOMPARE(d.form->StatusPanel(0)->text(), QStringLiteral("Speed = 0.8"));
  QVERIFY(!d.form->Button(Cmd::EtaWBtn)->isEnabled());  // the chart kind is fixed now

  for (int i = 0; i < Lines; ++i) {
    if (i > 0) {
      QVERIFY(d.form->Button(Cmd::NewLineBtn)->isEnabled());
      d.prompts.InputNext(std::to_string(Speed[i]));
      d.Press(Cmd::NewLineBtn);
      // The new line has no point yet: there is nothing to erase, and a further line can't be
      // started on top of it.
      QVERIFY(!d.form->Button(Cmd::NewLineBtn)->isEnabled());
      QVERIFY(!d.form->Button(Cmd::DeleteBtn)->isEnabled());
    }
    for (int j = 0; j < Points; ++j) d.ClickPoint(pressure.Click(Flow[i][j], PressureRatio[i][j]));
    QVERIFY(!d.Cell(5, 2).isEmpty());
    // The surge mark goes to the selected row, so the row is chosen first. After five clicks it
    // would not otherwise be certain to be row 1.
    d.ClickRow(1);
    d.Press(Cmd::SurgeBtn);
    QCOMPARE(d.Cell(1, 0), QStringLiteral("*"));
  }
  QCOMPARE(d.form->Logic().AllPoints().size(), std::size_t(Lines * Points));

  // The efficiency chart, from a second picture: scale setting mode again.
  d.Press(Cmd::keybtn);
  QCOMPARE(d.form->StatusPanel(1)->text(), QStringLiteral("Set Scales"));
  QVERIFY(!d.form->StringGrid1()->isEnabled());
  d.Press(Cmd::EtaWBtn);
  d.prompts.FileNext(d.Save(efficiency.image, "efficiency.bmp"));
  d.Press(Cmd::ReadMeaBtn);
  // Only the points marked on the old picture are gone. The values read from it stay in the lines,
  // as the comparison with the model at the end shows.
  QVERIFY(d.form->Logic().AllPoints().empty());
  d.SetScalePoint(1, efficiency.Click(5, 0.6), "5", "0.6");
  d.SetScalePoint(2, efficiency.Click(11, 0.6), "11", "");
  // Emptied here so that the log holds just what the third point brings up.
  d.prompts.ClearLog();
  d.SetScalePoint(3, efficiency.Click(5, 0.9), "", "90");
  QCOMPARE(d.prompts.Texts(), Texts{"Please use relative efficiency (not %)"});
  QVERIFY(d.form->Panel2()->isVisible());
  // Without this the new text would be added to the refused 90.
  d.form->Edit2()->clear();
  QTest::keyClicks(d.form->Edit2(), QStringLiteral("0.9"));
  QTest::mouseClick(d.form->OKBtn(), Qt::LeftButton);
  QVERIFY(d.form->Logic().InReadingMode());
  QCOMPARE(d.form->StatusPanel(0)->text(), QStringLiteral("Speed = 1"));  // no new line: the last one

  // Row 1 of the line shown is selected, with the green guide line at its flow
  // from the bottom to the top of the chart.
  QVERIFY(d.form->Logic().GuideLineVisible());
  auto [from, to] = d.form->Logic().GuideLineEnds();
  // The third line is still the one shown, so its first flow, 8.2, places the guide line.
  const QPointF bottom = efficiency.Pixel(Flow[2][0], 0.6), top = efficiency.Pixel(Flow[2][0], 0.9);
  QVERIFY(std::hypot(from.x - bottom.x(), from.y - bottom.y()) < 2);
  QVERIFY(std::hypot(to.x - top.x(), to.y - top.y()) < 2);
  QCOMPARE(d.Canvas()->Image().pixelColor(QPoint((from.x + to.x) / 2, (from.y + to.y) / 2)), QColor(0, 128, 0));

  // Backwards, because the last line read is the one shown and PrevBtn leads from it to the first.
  // Selecting a row before each click puts the efficiency beside the flow and pressure ratio
  // already in that row.
  for (int i = Lines - 1; i >= 0; --i) {
    for (int j = 0; j < Points; ++j) {
      d.ClickRow(j + 1);
      d.ClickPoint(efficiency.Click(Flow[i][j], Efficiency[i][j]));
    }
    if (i > 0) {
      d.Press(Cmd::PrevBtn);
      QVERIFY(!d.form->Logic().GuideLineVisible());  // a line change draws none
      QCOMPARE(d.form->Logic().Reading().SelectedRow, 1);
    }
  }
  QVERIFY(!d.form->Button(Cmd::PrevBtn)->isEnabled());
  QVERIFY(d.form->Button(Cmd::NextBtn)->isEnabled());

  // To look at the window: CAMBREL_SHOT_DIR=/some/dir.
  if (qEnvironmentVariableIsSet("CAMBREL_SHOT_DIR"))
    d.form->grab().save(qEnvironmentVariable("CAMBREL_SHOT_DIR") + "/digitizer-efficiency.png");
  d.prompts.ClearLog();
  d.Press(Cmd::CloseBtn);
  QVERIFY(!d.form->isVisible());
  // Tag tells how the window was left: 0 when the lines were stored, 1 in the tests that leave
  // without them.
  QCOMPARE(d.form->Tag, 0);
  QVERIFY(d.prompts.Texts().empty());
  const MapModel& m = *d.m;
  QCOMPARE(int(m.NumSpeedLines), Lines);
  QCOMPARE(int(m.FileLineCount), Lines);
  for (int i = 0; i < Lines; ++i) {
    const int line = i + 1;
    // QCOMPARE wants one type on both sides, hence this cast and the int() ones.
    QCOMPARE(m.SpeedValues[line], static_cast<float>(Speed[i]));
    QCOMPARE(int(m.PointsPerSpeedLine[line]), Points);
    QCOMPARE(int(m.SurgePointIndex[line]), 1);
    for (int j = 0; j < Points; ++j) {
      const int k = j + 1;
      // Half a percent of a flow of 6.0 is 0.03, about three pixels with 6 units spread over 600,
      // so the rounding of the clicks fits in.
      QVERIFY2(Near(m.MeasuredMassFlow[line][k], Flow[i][j], 0.005), qPrintable(QString::number(m.MeasuredMassFlow[line][k])));
      QVERIFY2(Near(m.MeasuredPressureRatio[line][k], PressureRatio[i][j], 0.005),
               qPrintable(QString::number(m.MeasuredPressureRatio[line][k])));
      QVERIFY2(Near(m.MeasuredEfficiency[line][k], Efficiency[i][j], 0.005),
               qPrintable(QString::number(m.MeasuredEfficiency[line][k])));
    }
  }
}

void BitMapFormTest::ScaleMarkersAndTheValueEntry() {
  Digitizer d;
  QImage blank(400, 300, QImage::Format_RGB32);
  blank.fill(Qt::white);
  d.Open(d.Save(blank, "blank.bmp"));
  const QCursor cursor = d.Canvas()->cursor();
  QCOMPARE(cursor.shape(), Qt::BitmapCursor);
  QCOMPARE(cursor.hotSpot(), QPoint(16, 16));

  // Three pixels off the origin marker (distance squared 9) picks nothing.
  d.Drag({13, 40}, {100, 200});
  QVERIFY(!d.form->Panel2()->isVisible());
  QCOMPARE(d.MarkerAt(1), QPoint(10, 40));
  // A press stops the blinking: every marker is drawn.
  QTest::mousePress(d.Canvas(), Qt::LeftButton, {}, {300, 250});
  QVERIFY(!d.form->Timer1()->isActive());
  // One pixel on each marker's outline, around (10, 40), (50, 40) and close to (10, 10).
  for (QPoint corner : {QPoint(5, 35), QPoint(46, 40), QPoint(10, 3)})
    QCOMPARE(d.Canvas()->Image().pixelColor(corner), QColor(Qt::blue));
  QTest::mouseRelease(d.Canvas(), Qt::LeftButton, {}, {300, 250});
  QVERIFY(d.form->Timer1()->isActive());
  // Two pixels off in each direction (8) picks it.
  d.Drag({12, 42}, {100, 200});
  QVERIFY(d.form->Panel2()->isVisible());
  // The marker sits exactly where the mouse was released; the two pixels by which the press was
  // off are not carried along.
  QCOMPARE(d.MarkerAt(1), QPoint(100, 200));
  QCOMPARE(d.form->Label1()->text(), QStringLiteral("define origin:"));
  QCOMPARE(d.form->XValueLbl()->text(), QStringLiteral("true flow value"));
  QCOMPARE(d.form->YValueLbl()->text(), QStringLiteral("true pressure ratio value"));
  QVERIFY(d.form->Edit1()->isEnabled() && d.form->Edit2()->isEnabled());

  // Another marker while the origin's values are being entered.
  d.Drag({50, 40}, {300, 200});
  QCOMPARE(d.prompts.Texts(), Texts{"Enter true values for point 1 and click OK"});
  QCOMPARE(d.MarkerAt(2), QPoint(50, 40));
  QVERIFY(d.form->Panel2()->isVisible());
  QCOMPARE(d.form->Label1()->text(), QStringLiteral("define origin:"));

  // An unreadable value keeps the entry open without a word; Cancel puts the
  // marker back.
  QTest::keyClicks(d.form->Edit1(), QStringLiteral("0.5"));
  // The mouse over the picture keeps what is typed.
  QTest::mouseMove(d.Canvas(), {200, 150});
  QCOMPARE(d.form->Edit1()->text(), QStringLiteral("0.5"));
  QTest::mouseClick(d.form->OKBtn(), Qt::LeftButton);
  QVERIFY(d.form->Panel2()->isVisible());
  // Still the one message from the refused drag; the failed OK added none.
  QCOMPARE(d.prompts.Texts().size(), std::size_t(1));
  QTest::mouseClick(d.form->CancelBtn(), Qt::LeftButton);
  QVERIFY(!d.form->Panel2()->isVisible());
  QCOMPARE(d.MarkerAt(1), QPoint(10, 40));
  QVERIFY(!d.form->Logic().Scale().pDefined[1]);

  d.SetScalePoint(1, {100, 200}, "0.5", "1.0");
  QVERIFY(d.form->Logic().Scale().pDefined[1]);
  // Max x dropped on the origin is refused and goes back.
  d.prompts.ClearLog();
  d.Drag({50, 40}, {100, 200});
  QCOMPARE(d.prompts.Texts(), Texts{"Point 2 lies on point 1.\rPlace the scale points apart."});
  QVERIFY(!d.form->Panel2()->isVisible());
  QCOMPARE(d.MarkerAt(2), QPoint(50, 40));
  // The values the origin fixes are filled in and locked.
  d.Drag({50, 40}, {300, 200});
  // The origin was entered as 1.0 and is shown as 1: the box gets the number, not the text typed.
  QCOMPARE(d.form->Edit2()->text(), QStringLiteral("1"));
  QVERIFY(!d.form->Edit2()->isEnabled() && d.form->Edit1()->isEnabled());
  QVERIFY(d.form->Edit1()->hasFocus());
  QTest::mouseClick(d.form->CancelBtn(), Qt::LeftButton);
  d.Drag({10, 10}, {100, 50});
  QCOMPARE(d.form->Edit1()->text(), QStringLiteral("0.5"));
  QVERIFY(!d.form->Edit1()->isEnabled() && d.form->Edit2()->isEnabled());
}

void BitMapFormTest::ThirtyClicksFillTwentyFourRows() {
  Digitizer d;
  d.OpenBlank();
  d.prompts.InputNext("1");
  // With these points 10 pixels are 1 unit of x, and 100 pixels are 1 unit of y. Click i at x = 50
  // + 10 * i reads i, and the height 150 reads 2.
  d.SetScalePoint(1, {50, 250}, "0", "1");
  d.SetScalePoint(2, {350, 250}, "30", "");
  d.SetScalePoint(3, {50, 50}, "", "3");
  for (int i = 1; i <= 30; ++i) d.ClickPoint({50 + 10 * i, 150});
  QCOMPARE(d.form->Logic().Reading().rc, 24);
  QCOMPARE(d.Cell(23, 2), QStringLiteral("23"));
  // Once row 24 is reached, each further click overwrites it, so it ends with the value of click
  // 30 while row 23 keeps 23.
  QCOMPARE(d.Cell(24, 2), QStringLiteral("30"));
  QCOMPARE(d.Cell(24, 1), QStringLiteral("2"));
  QCOMPARE(d.form->StatusPanel(0)->text(), QStringLiteral("Speed = 1"));

  // Erase takes back the last point and its cross, once.
  QVERIFY(d.form->Button(Cmd::DeleteBtn)->isEnabled());
  d.Press(Cmd::DeleteBtn);
  QCOMPARE(d.Cell(24, 2), QString());
  // All 30 crosses had been kept although the table has 24 rows, so 29 remain. Row 24 becomes
  // empty; it does not go back to the value of click 29.
  QCOMPARE(d.form->Logic().AllPoints().size(), std::size_t(29));
  QVERIFY(!d.form->Button(Cmd::DeleteBtn)->isEnabled());
  // Both probes lie 5 pixels below a cross's centre, on its lower arm: the one at 350 is gone, its
  // neighbour at 340 is untouched.
  QCOMPARE(d.Canvas()->Image().pixelColor(QPoint(350, 150 + 5)), QColor(Qt::white));
  QCOMPARE(d.Canvas()->Image().pixelColor(QPoint(340, 150 + 5)), QColor(Qt::blue));

  // A cell typed wrong is reported on closing; leaving anyway discards.
  d.form->StringGrid1()->item(3 - 1, 2)->setText(QStringLiteral("x"));
  d.prompts.ClearLog();
  // The first answer keeps the window open, which allows a second close with the other answer.
  d.prompts.AnswerNext(Answer::No);
  d.Press(Cmd::CloseBtn);
  QVERIFY(d.form->isVisible());
  QCOMPARE(d.prompts.Texts(), (Texts{"Missing or erroneous input for point number 3", "Exit anyway?"}));
  d.prompts.AnswerNext(Answer::Yes);
  d.Press(Cmd::CloseBtn);
  QVERIFY(!d.form->isVisible());
  QCOMPARE(d.form->Tag, 1);
}

void BitMapFormTest::ExitWithTooFewLinesAsksFirstAndKeepsThePoints() {
  Digitizer d;
  d.OpenBlank();
  d.prompts.InputNext("1");
  d.SetScalePoint(1, {50, 250}, "0", "1");
  // An x axis whose ends stand for one flow is refused; the entry stays open.
  d.prompts.ClearLog();
  d.SetScalePoint(2, {350, 250}, "0", "");
  QCOMPARE(d.prompts.Texts(),
           Texts{"Max x stands for the x value of the origin.\rGive the ends of the x axis different values."});
  QVERIFY(d.form->Panel2()->isVisible());
  // The marker is already in place and its entry still open, so only the value is typed again,
  // without a new drag.
  d.form->Edit1()->clear();
  QTest::keyClicks(d.form->Edit1(), QStringLiteral("30"));
  QTest::mouseClick(d.form->OKBtn(), Qt::LeftButton);
  QVERIFY(!d.form->Panel2()->isVisible());
  d.SetScalePoint(3, {50, 50}, "", "3");
  // 300 pixels stand for 30 units, so steps of 60 pixels read 6, 12, 18 and 24.
  for (int i = 1; i <= 4; ++i) d.ClickPoint({50 + 60 * i, 150});
  QCOMPARE(d.Cell(4, 2), QStringLiteral("24"));

  // Exit with one line: asked first; staying keeps the window and its points.
  d.prompts.ClearLog();
  d.prompts.AnswerNext(Answer::No);
  d.Press(Cmd::CloseBtn);
  QVERIFY(d.form->isVisible());
  QCOMPARE(d.prompts.Texts(), (Texts{"Error\rYou need at least 3 lines.", "Exit anyway?"}));
  QCOMPARE(d.Cell(4, 2), QStringLiteral("24"));
  QCOMPARE(d.form->Logic().AllPoints().size(), std::size_t(4));
  // Leaving anyway drops the lines.
  d.prompts.AnswerNext(Answer::Yes);
  d.Press(Cmd::CloseBtn);
  QVERIFY(!d.form->isVisible());
  QCOMPARE(d.form->Tag, 1);
}

void BitMapFormTest::PropellerMapCaptions() {
  Digitizer d;
  // Set before the window opens, as the question asked on opening and the captions depend on it.
  d.m->PropellerMap = true;
  QImage blank(400, 300, QImage::Format_RGB32);
  blank.fill(Qt::white);
  // Answers the question about the map's use. It must be queued before Open(), which shows the
  // window.
  d.prompts.AnswerNext(Answer::Yes);
  d.Open(d.Save(blank, "blank.bmp"));
  QCOMPARE(d.prompts.Texts(), Texts{"Is this propellermap to be used with Cyclan ?"});
  QVERIFY(d.m->AdvanceRatioLines);
  QCOMPARE(d.form->Button(Cmd::NextBtn)->text(), QStringLiteral("Incr Advance Ratio"));
  QCOMPARE(d.form->Button(Cmd::NewLineBtn)->text(), QStringLiteral("New Adv Ratio"));
  QCOMPARE(d.form->Button(Cmd::PiWBtn)->text(), QStringLiteral("Power Coeff - AdvRat"));
  QCOMPARE(d.form->Button(Cmd::PiEtaBtn)->text(), QStringLiteral("Power Coeff - Eff"));
  QCOMPARE(d.form->StringGrid1()->horizontalHeaderItem(0)->text(), QString());
  QCOMPARE(d.form->StringGrid1()->horizontalHeaderItem(1)->text(), QStringLiteral("CP"));
  QCOMPARE(d.form->StringGrid1()->horizontalHeaderItem(2)->text(), QStringLiteral("AdvRat"));
  d.prompts.ClearLog();
  d.prompts.InputNext("0.5");
  d.SetScalePoint(1, {50, 250}, "0", "0");
  // The entry is closed by now, but its label keeps the text set for the origin.
  QCOMPARE(d.form->XValueLbl()->text(), QStringLiteral("true Advance Ratio"));
  d.SetScalePoint(2, {350, 250}, "1", "");
  d.SetScalePoint(3, {50, 50}, "", "2");
  QCOMPARE(d.prompts.Texts(), Texts{"Read the map along lines of constant advance ratios!"});
  QCOMPARE(d.form->StatusPanel(0)->text(), QStringLiteral("Advance Ratio = 0.5"));
  QVERIFY(!d.form->Button(Cmd::SurgeBtn)->isEnabled());
}

void BitMapFormTest::MenusAndTheChartKindTheyCheck() {
  Digitizer d;
  QImage blank(400, 300, QImage::Format_RGB32);
  blank.fill(Qt::white);
  d.Open(d.Save(blank, "blank.bmp"));
  // A separator would show up as an empty text, so the lists compared below also fix that the
  // menus have none.
  auto captions = [](const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) texts << a->text();
    return texts;
  };
  const QMenuBar* bar = d.form->findChild<QMenuBar*>();
  QCOMPARE(captions(bar->actions()), (QStringList{"&File", "&Key", "&Read", "&Mark", "&Speed", "&Help"}));
  QCOMPARE(captions(d.form->findChild<QMenu*>("File1")->actions()), (QStringList{"&Open", "&Close"}));

  // The Read menu checks the one chart kind chosen, as its buttons do.
  auto checked = [&d] {
    QStringList names;
    // Going through all three kinds makes a second checked item show up in the list, not just a
    // missing one.
    for (Cmd c : {Cmd::PiWBtn, Cmd::EtaWBtn, Cmd::PiEtaBtn})
      if (d.form->MenuItem(c)->isChecked()) names << d.form->MenuItem(c)->objectName();
    return names;
  };
  QCOMPARE(checked(), QStringList{"PiW1"});
  d.form->findChild<QAction*>("EtaW1")->trigger();
  QVERIFY(d.form->Button(Cmd::EtaWBtn)->isChecked());
  QCOMPARE(checked(), QStringList{"EtaW1"});
  // Choosing the checked kind again must not uncheck it, or no chart kind would be left.
  d.form->findChild<QAction*>("EtaW1")->trigger();
  QCOMPARE(checked(), QStringList{"EtaW1"});
  // The other direction: the button pressed, the menu following.
  d.Press(Cmd::PiEtaBtn);
  QCOMPARE(checked(), QStringList{"PiEta1"});

  // File > Close closes as the exit button does.
  d.form->findChild<QAction*>("Close1")->trigger();
  QVERIFY(!d.form->isVisible());
  QVERIFY(!d.form->Timer1()->isActive());
}

// Supplies main() with the application object that widgets need before any can be built.
QTEST_MAIN(BitMapFormTest)

#include "BitMapFormTest.moc"
