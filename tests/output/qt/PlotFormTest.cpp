// The picture collection window: the catalogue at activation, choosing in the
// tree with one folder open, the zoom rectangle and its resets, pick mode on
// the contour map and its end at a redraw, and the drag of an info box.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "../../model/MapTestMaps.h"
#include "../../ui/WindowFixture.h"
#include "drawing/core/ModifyScaleLogic.h"
#include "drawing/core/PlotScale.h"
#include "drawing/qt/PaintBox.h"
#include "output/core/MapCharacteristicaFile.h"
#include "output/qt/PlotForm.h"
#include "ui/WindowShot.h"

using namespace cambrel;

namespace {

// Opens the form on a test map that it takes over. The axis texts are set in the constructor, so
// they are in place before a test calls Open.
struct Window : test::WindowFixture<TPlotForm> {
  explicit Window(std::unique_ptr<MapModel> map = testmaps::CompressorTestMap()) : WindowFixture(std::move(map)) {
    SetAxisTextsForMap(axisTexts, m, false);
  }
  // Searches all folder levels for the exact caption and returns the first match, or null. Tests
  // that dereference the result directly rely on the caption being in the catalogue.
  QTreeWidgetItem* Item(const QString& caption) {
    const auto found = form.TreeView1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  void Click(const QString& caption) {
    QTreeWidgetItem* item = Item(caption);
    // A failure here leaves just this helper; the calling test records it and runs on.
    QVERIFY(item);
    // An entry in a closed folder has no rectangle to click, so its folder is opened and the entry
    // scrolled into view before its position is taken.
    if (item->parent()) item->parent()->setExpanded(true);
    form.TreeView1->scrollToItem(item);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {}, form.TreeView1->visualItemRect(item).center());
  }
  // Passes through the midpoint before the end, so the form sees movement with the button down and
  // not just a press and a release.
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(form.PaintBox1, button, {}, from);
    QTest::mouseMove(form.PaintBox1, (from + to) / 2);
    QTest::mouseMove(form.PaintBox1, to);
    QTest::mouseRelease(form.PaintBox1, button, {}, to);
  }
  // Returns a copy, so a scale kept by a test stays as it was when the picture is redrawn.
  PictureScaleSlot Scale() { return form.Logic().DrawnScale(); }
};

// Compares origin and factor of both axes exactly, without tolerance: a reset must reproduce the
// automatic scale bit for bit, not merely come close. The min and max fields are not compared.
bool SameScale(const PictureScaleSlot& a, const PictureScaleSlot& b) {
  return a.LowestX_ == b.LowestX_ && a.ScaleX_ == b.ScaleX_ && a.LowestY_ == b.LowestY_ && a.ScaleY_ == b.ScaleY_;
}

}  // namespace

// Qt Test runs the private slots in the order declared here. Each slot builds its own Window, so
// none depends on the state another leaves behind.
class PlotFormTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensOnTheFirstEntryOfTheCatalogue();
  void ChoosingInTheTreeKeepsOneFolderOpen();
  void ThePictureFollowsTheCurrentItem();
  void ADragZoomsAndAClickOrTheRightButtonResets();
  void PickReadsANodeAndARedrawEndsIt();
  void AnInfoBoxIsDraggedToANewPlace();
  void ScalesAreAskedUntilOk();
  void AReferenceThatCannotServeIsShownAfterThePicture();
  void PrintSaveAndStore();
  void AShotShowsTheWindowAsItsFirstPaintLeavesIt();
};

void PlotFormTest::OpensOnTheFirstEntryOfTheCatalogue() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Picture Collection"));
  QCOMPARE(w.form.TreeView1->currentItem()->text(0), QStringLiteral("with Eff Contours"));
  QVERIFY(w.Item(QStringLiteral("Map"))->isExpanded());
  QVERIFY(!w.form.ReadPanel->isVisible());
  QVERIFY(w.form.ReadBtn->isEnabled());
  QVERIFY(w.form.RelativizeCheckBox->isEnabled());
  QVERIFY(w.form.PolytropicBtn->isVisible());
  QVERIFY(!w.form.SecMapBtn->isVisible());
  QVERIFY(!w.form.SpinEdit1->isEnabled());
  QVERIFY(w.form.Logic().Drawn.GDIPlot);
}

void PlotFormTest::ChoosingInTheTreeKeepsOneFolderOpen() {
  // A fan map has a secondary map, so its button shows here, whereas it stays hidden for the
  // compressor map.
  Window w(testmaps::FanTestMap(true));
  w.Open();
  QVERIFY(w.form.SecMapBtn->isVisible());
  // Opening one folder must close the one that was open.
  w.Item(QStringLiteral("Efficiency & Losses"))->setExpanded(true);
  QVERIFY(!w.Item(QStringLiteral("Map"))->isExpanded());
  w.Click(QStringLiteral("Loss Characteristic 3"));
  QCOMPARE(w.form.Logic().Settings.CurrentPicture, 23);
  QVERIFY(w.form.RelativizeCheckBox->isEnabled());
  QVERIFY(w.form.SpinEdit1->isEnabled());
  // Clicking a folder caption selects no picture, which is stored as -1. Opening a folder without
  // clicking it leaves the picture alone, as the next test checks.
  w.Click(QStringLiteral("Flow"));
  QCOMPARE(w.form.Logic().Settings.CurrentPicture, -1);
  w.Click(QStringLiteral("Flow = f(N)"));
  QCOMPARE(w.form.Logic().Settings.CurrentPicture, 4);
  QVERIFY(!w.form.SecMapBtn->isVisible());
  QVERIFY(!w.form.RelativizeCheckBox->isEnabled());
}

// The arrow keys move through the catalogue and the picture goes with
// them; opening another folder keeps the picture; a click on the current
// entry draws it again from automatic ranges; reopened, the window shows the
// entry it highlights, over Mach number as that entry says, whatever another
// window left in the plot state.
void PlotFormTest::ThePictureFollowsTheCurrentItem() {
  Window w;
  w.Open();
  // Pairs the highlighted caption with the picture number, so one comparison catches a tree and a
  // picture that have drifted apart.
  const auto shown = [&w] {
    return std::pair{w.form.TreeView1->currentItem()->text(0), w.form.Logic().Settings.CurrentPicture};
  };
  struct Step {
    Qt::Key key;
    const char* entry;
    int picture;
  };
  // Counts finished redraws. It is set to 0 before each checked action, so a 1 afterwards means
  // the action drew once, neither skipping the picture nor drawing it twice.
  int redraws = 0;
  connect(w.form.PaintBox1, &PaintBox::redrawn, [&] { ++redraws; });
  // Four steps down from the first entry, one up and one down again: pictures 1, 2, 3, 0, 3, 0.
  // The number alone does not say that the last entry is over Mach number; the plot flag and the x
  // text are checked for that after the loop.
  const Step steps[] = {{Qt::Key_Down, "with H/N\u00B2 Contours", 1},
                        {Qt::Key_Down, "with Exit Corr Flow Contours", 2},
                        {Qt::Key_Down, "with Beta Lines", 3},
                        {Qt::Key_Down, "with Eff, Mach No", 0},
                        {Qt::Key_Up, "with Beta Lines", 3},
                        {Qt::Key_Down, "with Eff, Mach No", 0}};
  for (auto [key, entry, picture] : steps) {
    redraws = 0;
    QTest::keyClick(w.form.TreeView1, key);
    // The captions are UTF-8 because of the superscript two, so a Latin-1 conversion would not
    // match.
    QCOMPARE(shown(), std::pair(QString::fromUtf8(entry), picture));
    QCOMPARE(redraws, 1);
  }
  QVERIFY(w.plot.PlotOverMachNumber);
  QCOMPARE(w.form.Logic().Drawn.XText, std::string("Mach No"));

  // Expands the folder without making it current, so picture and Mach number flag must stay.
  w.Item(QStringLiteral("Flow"))->setExpanded(true);
  QCOMPARE(w.form.Logic().Settings.CurrentPicture, 0);
  QVERIFY(w.plot.PlotOverMachNumber);

  const PictureScaleSlot automatic = w.Scale();
  w.Drag(QPoint(400, 300), QPoint(460, 340));
  QVERIFY(!SameScale(w.Scale(), automatic));
  redraws = 0;
  // The entry is already current, so the tree reports no change of item; the redraw has to come
  // from the click itself.
  w.Click(QStringLiteral("with Eff, Mach No"));
  QVERIFY(SameScale(w.Scale(), automatic));
  QCOMPARE(redraws, 1);
  redraws = 0;
  // Here the current item changes and there is a click too, yet the picture may be drawn just
  // once.
  w.Click(QStringLiteral("Flow = f(N)"));
  QCOMPARE(shown(), std::pair(QStringLiteral("Flow = f(N)"), 4));
  QCOMPARE(redraws, 1);
  w.Click(QStringLiteral("Efficiency = f(Mach No)"));
  QCOMPARE(shown(), std::pair(QStringLiteral("Efficiency = f(Mach No)"), 17));

  w.form.close();
  // Plays the part of another window changing the shared plot state. Reopening must set the flag
  // again from the highlighted entry.
  w.plot.PlotOverMachNumber = false;
  w.Open();
  QCOMPARE(shown(), std::pair(QStringLiteral("Efficiency = f(Mach No)"), 17));
  QVERIFY(w.form.TreeView1->currentItem()->parent()->isExpanded());
  QVERIFY(w.plot.PlotOverMachNumber);
  QCOMPARE(w.form.Logic().Drawn.XText, std::string("Mach No"));
}

void PlotFormTest::ADragZoomsAndAClickOrTheRightButtonResets() {
  Window w;
  w.Open();
  const PictureScaleSlot automatic = w.Scale();
  const QPoint from(400, 300);
  // 21 pixels across and 5 down is enough to zoom, while the 20 by 20 drag below counts as a click
  // and resets. So one direction has to exceed 20 pixels, and the other may stay short.
  w.Drag(from, from + QPoint(21, 5));
  QVERIFY(!SameScale(w.Scale(), automatic));
  // The world pairs of the corners, each in order.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  TPlotScale s;
  // The corners are converted with the scale from before the zoom, because that is the picture the
  // drag was made on.
  LoadScaleSlot(automatic, s);
  FromPixelX(s, from.x(), x1), FromPixelX(s, from.x() + 21, x2);
  FromPixelY(s, from.y(), y1), FromPixelY(s, from.y() + 5, y2);
  // Pixel rows count downwards and world values upwards, so the lower corner has the smaller y.
  QVERIFY(x1 < x2 && y2 < y1);
  // The new axis may reach beyond the dragged range but must not cut into it; 1e-9 absorbs
  // rounding.
  QVERIFY(w.Scale().min_x_ <= x1 + 1e-9 && w.Scale().max_x_ >= x2 - 1e-9);

  w.Drag(from, from + QPoint(20, 20));
  QVERIFY(SameScale(w.Scale(), automatic));
  // Starts at the lower right and ends at the upper left: the order of the corners must not
  // matter.
  w.Drag(from + QPoint(60, 40), from);
  QVERIFY(!SameScale(w.Scale(), automatic));
  // Long enough to zoom with the left button, so the reset is due to the right button and not to a
  // short drag.
  w.Drag(from, from + QPoint(200, 100), Qt::RightButton);
  QVERIFY(SameScale(w.Scale(), automatic));
}

void PlotFormTest::PickReadsANodeAndARedrawEndsIt() {
  Window w;
  w.Open();
  w.form.ReadBtn->trigger();
  QVERIFY(w.form.ReadPanel->isVisible());
  QCOMPARE(w.form.ReadPanel->height(), ReadPanelHighHeight);
  QCOMPARE(w.form.xLbl->text(), QString::fromStdString(w.axisTexts.FlowAxisText));
  const PickGrid& pick = w.form.Logic().Drawn.Pick;
  const QPoint node(pick.Screen.X[3][7], pick.Screen.Y[3][7]);
  QTest::mouseMove(w.form.PaintBox1, node);
  // Polls, since the mouse move may reach the form only once events are processed.
  QTRY_COMPARE(w.form.cnumLbl->text(), QString::fromStdString(ReadoutNumber(pick.Values[3][7], '.')));
  QCOMPARE(w.form.nnumLbl->text(), QString::fromStdString(ReadoutNumber(w.m.SpeedValues[3], '.')));
  QCOMPARE(w.form.bnumLbl->text(), QString::fromStdString(ReadoutNumber(0.6, '.')));
  QVERIFY(!w.form.xnumLbl->text().isEmpty());
  // The readout lets the mouse through: a move over it reads the picture
  // beneath.
  const QString atNode = w.form.xnumLbl->text();
  const QPoint overReadout = w.form.ReadPanel->geometry().center();
  QTest::mouseMove(w.form.PaintBox1, overReadout);
  QTRY_VERIFY(w.form.xnumLbl->text() != atNode);
  QTest::mouseMove(w.form.PaintBox1, node);
  QTRY_COMPARE(w.form.xnumLbl->text(), atNode);
  // A press in pick mode zooms nothing.
  const PictureScaleSlot before = w.Scale();
  // 60 by 60 pixels would zoom outside pick mode, so an unchanged scale shows that the mode holds
  // the zoom back.
  w.Drag(node, node + QPoint(60, 60));
  QVERIFY(SameScale(w.Scale(), before));
  w.form.PlotItBtn->trigger();
  QVERIFY(!w.form.ReadPanel->isVisible());
  QVERIFY(!w.form.Logic().Reading);
}

void PlotFormTest::AnInfoBoxIsDraggedToANewPlace() {
  auto map = testmaps::CompressorTestMap();
  // Set while the test still owns the map, before it is moved into the window.
  map->RefFlowCoeff = 0.5, map->RefWorkCoeff = 0.4;
  Window w(std::move(map));
  w.Open();
  w.Click(QStringLiteral("Loss Characteristic 1"));
  w.form.RelativizeCheckBox->click();
  QVERIFY(w.m.RelativizedOutput);
  const PlotFormLogic& logic = w.form.Logic();
  QVERIFY(logic.Settings.InfoBox.InfoBoxShown != 0);
  const PictureScaleSlot axes = w.Scale();
  const InfoBoxArea box = logic.Settings.InfoBox.InfoBoxRect;
  // The box position is stored as fractions of the axes area, counted from its left and top edges.
  // Yorigin_ is the bottom edge, so the top is Yorigin_ - Ypixels_. The extra 5 pixels move the
  // point off the corner into the box.
  const QPoint inside(axes.Xorigin_ + qRound(axes.Xpixels_ * box.LeftRel) + 5,
                      axes.Yorigin_ - axes.Ypixels_ + qRound(axes.Ypixels_ * box.TopRel) + 5);
  QVERIFY(logic.InsideInfoBox(inside.x(), inside.y()));
  w.Drag(inside, inside + QPoint(80, 50));
  const InfoBoxArea moved = logic.Settings.InfoBox.InfoBoxRect;
  // A move of 80 pixels is 80 / Xpixels_ as a fraction; on an axis 400 pixels wide that would be
  // 0.2. The tolerance of 1.5 pixels allows for rounding to whole pixels.
  QVERIFY(qAbs(moved.LeftRel - box.LeftRel - 80.0 / axes.Xpixels_) < 1.5 / axes.Xpixels_);
  QVERIFY(qAbs(moved.TopRel - box.TopRel - 50.0 / axes.Ypixels_) < 1.5 / axes.Ypixels_);
  // The drag is long enough to zoom, but having started inside the box it must move the box alone.
  QVERIFY(SameScale(w.Scale(), axes));
  QVERIFY(logic.InsideInfoBox(inside.x() + 80, inside.y() + 50));
}

void PlotFormTest::ScalesAreAskedUntilOk() {
  Window w;
  w.Open();
  const PictureScaleSlot automatic = w.Scale();
  // Two answers are queued for one trigger. Cancel makes the dialog come up again, and the second
  // answer enters an x range and confirms, so the order list holds two entries.
  w.windows.Script(FormId::ModifyScale, ModalResultCancel);
  w.windows.Script(FormId::ModifyScale, ModalResultOk, [&] { w.plot.min_x = 10, w.plot.max_x = 20; });
  w.form.Scales1->trigger();
  QCOMPARE(w.windows.Order().size(), std::size_t{2});
  QCOMPARE(w.Scale().min_x_, 10.0);
  QCOMPARE(w.Scale().max_x_, 20.0);
  // Ranges that are all 0 bring the automatic scale back. This time the dialog is opened by the
  // button and not by the action.
  w.windows.Script(FormId::ModifyScale, ModalResultOk,
                   [&] { w.plot.min_x = w.plot.max_x = w.plot.min_y = w.plot.max_y = 0; });
  QTest::mouseClick(w.form.ScalesBtn, Qt::LeftButton);
  QVERIFY(SameScale(w.Scale(), automatic));
}

void PlotFormTest::AReferenceThatCannotServeIsShownAfterThePicture() {
  Window w;
  w.m.RefMassFlow = 0;
  w.Open();
  // Copied after opening and before the click, so the comparison below covers just the attempt to
  // show relative values.
  auto before = std::make_unique<MapModel>(w.m);
  w.form.RelativizeCheckBox->click();
  // The message comes after the picture, hence the polling.
  QTRY_COMPARE(w.prompts.Texts().size(), std::size_t{1});
  QCOMPARE(w.prompts.Texts()[0],
           std::string("Relative values cannot be shown: the reference mass flow is 0.\rThe picture shows absolute values."));
  // A bytewise comparison: a refused conversion must leave the efficiencies untouched, not scaled
  // and scaled back with rounding.
  QVERIFY(std::memcmp(&w.m.GridEfficiency, &before->GridEfficiency, sizeof w.m.GridEfficiency) == 0);
  QVERIFY(!w.form.RelativizeCheckBox->isChecked());
  // Drawing again must not repeat the message, because the box has been unchecked.
  w.form.PlotItBtn->trigger();
  QCOMPARE(w.prompts.Texts().size(), std::size_t{1});
}

void PlotFormTest::PrintSaveAndStore() {
  // The process id keeps test runs at the same time apart, and leftovers under the same name are
  // cleared first.
  const auto dir = std::filesystem::temp_directory_path() / ("cambrel-plotform-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Window w;
  w.Open();
  int redraws = 0;
  connect(w.form.PaintBox1, &PaintBox::redrawn, [&] { ++redraws; });
  // The contour map, then a canvas picture, printed as the program prints.
  for (const char* entry : {"with Eff Contours", "Flow = f(N)"}) {
    w.Click(QString::fromLatin1(entry));
    const auto pdf = dir / "printed.pdf";
    // Without this, the second pass could be satisfied by the file of the first. file_size throws
    // if nothing was printed.
    std::filesystem::remove(pdf);
    w.form.Output.PrintDialog = PrintIntoPdf(pdf.string());
    redraws = 0;
    QTest::mouseClick(w.form.PrintBtn, Qt::LeftButton);
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
    QCOMPARE(redraws, 1);
    const auto wmf = dir / "saved.WMF";
    // Queues the file name that the save command will receive as the user's answer.
    w.prompts.FileNext(wmf.string());
    w.form.StoreWMF1->trigger();
    QVERIFY(std::filesystem::file_size(wmf) > 1000);
    QCOMPARE(w.plot.LastMetafileName, wmf.string());
    // Recording must be switched off again after saving, or later drawing would go on being
    // recorded.
    QVERIFY(!w.plot.RecordPlotCommands);
  }
  QVERIFY(w.prompts.Texts().empty());

  QVERIFY(!w.form.StoreCharacteristica->isVisible());
  w.Click(QStringLiteral("Map Characteristica = f(Flow)"));
  QVERIFY(w.form.StoreCharacteristica->isVisible());
  const auto home = std::filesystem::current_path();
  // The file gets a fixed name in the current directory, so the test moves into its own folder for
  // the click and returns straight after.
  std::filesystem::current_path(dir);
  QTest::mouseClick(w.form.StoreCharacteristica, Qt::LeftButton);
  std::filesystem::current_path(home);
  QVERIFY(std::filesystem::file_size(dir / MapCharacteristicaFileName) > 100);
  std::filesystem::remove_all(dir);
}

// What a shot of the window shows is what the user sees once it has
// painted: on a compressor map no secondary-map, reference-circle or store
// controls, the grid button of the picture's grid pressed.
void PlotFormTest::AShotShowsTheWindowAsItsFirstPaintLeavesIt() {
  Window w;
  w.form.show();
  // Taken before the test lets the event loop run, so the shot itself has to bring the controls
  // into their painted state.
  const QImage shot = ShootWindow(&w.form).toImage();
  QVERIFY(!w.form.SecMapBtn->isVisible());
  // The type is spelled out because the widgets are of different classes and a plain list would
  // not deduce a common one.
  for (QWidget* store : std::initializer_list<QWidget*>{w.form.StoreCharacteristica, w.form.RefCircleLbl,
                                                        w.form.RefCircleSpinEdit})
    QVERIFY(!store->isVisible());
  QVERIFY(w.form.PolytropicBtn->isVisible());
  const QPushButton* grids[] = {w.form.NoGridBtn, w.form.CoarseGridBtn, w.form.FineGridBtn};
  // Style 0, 1 or 2 is the index into the buttons, so this also checks that the other two are not
  // pressed.
  for (int style = 0; style < 3; ++style) QCOMPARE(grids[style]->isChecked(), style == w.plot.GridLineStyle);
  QTest::qWait(50);
  // After the wait for the real paint, the window must match the earlier shot pixel for pixel.
  QCOMPARE(shot, w.form.grab().toImage());

  // Repeats the comparison after a click, so a shot must also follow a change of state and not
  // just the first paint.
  QTest::mouseClick(w.form.FineGridBtn, Qt::LeftButton);
  const QImage fine = ShootWindow(&w.form).toImage();
  for (int style = 0; style < 3; ++style) QCOMPARE(grids[style]->isChecked(), style == 2);
  QTest::qWait(50);
  QCOMPARE(fine, w.form.grab().toImage());
}

// Supplies main with the application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(PlotFormTest)
#include "PlotFormTest.moc"
