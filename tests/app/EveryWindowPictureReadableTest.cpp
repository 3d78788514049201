// Every picture as the windows draw it: each work window of the program is
// opened on a map, at the sizes of a small monitor, a laptop and a large
// screen (1024 x 768, 1280 x 720, 1920 x 1200), and each of its pictures is
// drawn by the window's own painter at the size the window gives it, on
// every page, for every entry of its picture lists and every view the window
// offers, zoomed by a band, and in the collection with the pick readout
// shown; every text of it can be read (the readability check), every line
// the picture labels carries its label at its own line, no widget over a
// picture hides a text of it, and no drawing changes the model. The maps: the example, fourteen close speed
// lines, a fan with secondary data, a map whose pressure ratio runs from
// under 2 to over 17, and a map with an outlier at a line's end.
//
// CAMBREL_PICTURE_DIR=DIR writes each picture checked as a PNG there, named
// after the map, the window, its size, page, choice and box, so that they
// can be looked at; CAMBREL_PICTURE_WINDOW=NAME looks at that window alone,
// CAMBREL_PICTURE_SCREEN=WxH at that size alone (CTest runs each size apart,
// side by side).

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WindowVisit.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "drawing/qt/PaintBox.h"
#include "model/AutoReference.h"
#include "model/BetaGrid.h"
#include "model/CycleDataFile.h"
#include "model/MapFilesLoad.h"
#include "drawing/core/ReadablePicture.h"
#include "tests/shaping/core/SameModel.h"
#include "ui/PicturePane.h"

using namespace cambrel;

namespace {

struct MapCase {
  const char* name;
  const char* measured;  // under tests/data, with its smooth lines beside it
  const char* cycle;     // cycle points drawn over the pictures that show them; null: none
};

const MapCase Maps[] = {
    {"example", "/../../examples/axi5.MEA", "/../../examples/axi5.CYC"},
    {"dense", "/shaping/dense-labels.MEA", nullptr},
    {"fan", "/output/fan-close-speeds.MEA", nullptr},
    {"wide", "/output/wide-ratio.MEA", nullptr},
    {"outlier", "/shaping/outlier-at-line-end.MEA", nullptr},
    {"thirteen", "/drawing/hpc-thirteen-lines.MEA", nullptr},
};

const QSize Screens[] = {{1024, 768}, {1280, 720}, {1920, 1200}};

// The map as the program holds it after reading the measured and smooth
// data: the reference the smooth lines carry or else the automatic one, the
// cycle points with their betas.
bool Load(MapModel& m, const MapCase& c, ScriptedPrompts& prompts) {
  if (LoadMapFiles(m, std::string(CAMBREL_TEST_DATA) + c.measured, prompts).ErrorCode != 0) return false;
  if (m.RefSpeed == 0) {
    std::uint8_t line = 0;
    double speed = 0, flow = 0, eff = 0, pr = 0, work = 0, isentropicWork = 0;
    if (AutoReferencePoint(m, true, line, m.ReferenceFlowPerSpeed, speed, flow, eff, pr, work, isentropicWork)) {
      m.RefSpeed = speed;
      m.RefBeta = BetaBetweenLimitParabolas(m, flow, pr);
    }
  }
  if (!SeatReference(m, m.RefSpeed, m.RefBeta)) return false;
  if (c.cycle) {
    if (ReadCycleData(std::string(CAMBREL_TEST_DATA) + c.cycle, m, prompts) != 0) return false;
    m.CycleDataPresent = true;
    CycleBetas(m);
  }
  return true;
}

QString FileName(QString name) {
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('_');
  return name;
}

// Looks at the pictures of one window over the model `model` as it runs.
class Looker {
 public:
  Looker(QWidget* window, const MapModel& model, const QString& where, QStringList& faults)
      : window_(window), model_(model), where_(where), faults_(faults) {
    dir_ = qEnvironmentVariable("CAMBREL_PICTURE_DIR");
  }

  // Each picture shown now, drawn by the window's painter and checked.
  void CheckShown(const QString& what) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    for (PaintBox* box : window_->findChildren<PaintBox*>()) {
      if (!box->isVisibleTo(window_) || box->width() < 2 || box->height() < 2) continue;
      CheckBox(box, what);
    }
  }

  void CheckBox(PaintBox* box, const QString& what) {
    InkLog log;
    const auto before = std::make_unique<MapModel>(model_);
    box->LogInk(&log);
    box->Redraw();
    box->LogInk(nullptr);
    const QString name = where_ + QStringLiteral(" ") + what + QStringLiteral(" ") + box->objectName() +
                         QStringLiteral(" %1x%2").arg(box->width()).arg(box->height());
    ++checked_;
    std::vector<std::string> faults =
        readable::UnreadableTexts(log, TextBox{0, 0, double(box->width()), double(box->height())});
    if (!shapingmaps::SameModel(model_, *before)) faults.push_back("the drawing changed the model");
    Covered(box, log, faults);
    if (!dir_.isEmpty()) box->Image().save(QDir(dir_).filePath(FileName(name) + QStringLiteral(".png")));
    Report(name, faults);
    last_[box] = std::move(log);
  }

  // The picture as it was drawn last, under the widgets shown over it now.
  void CheckCovered(PaintBox* box, const QString& what) {
    std::vector<std::string> faults;
    Covered(box, last_[box], faults);
    Report(where_ + QStringLiteral(" ") + what + QStringLiteral(" ") + box->objectName(), faults);
  }

  int Checked() const { return checked_; }

 private:
  // A widget over the picture (the pick readout) hides what lies under it.
  static void Covered(PaintBox* box, const InkLog& log, std::vector<std::string>& faults) {
    for (QWidget* over : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!over->isVisibleTo(box)) continue;
      const QRect r = over->geometry();
      for (const std::string& f : readable::HiddenTexts(log, TextBox{double(r.left()), double(r.top()),
                                                                     double(r.right() + 1), double(r.bottom() + 1)}))
        faults.push_back(f + " under " + over->objectName().toStdString());
    }
  }

  void Report(const QString& name, const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    QString all = name + QStringLiteral(":");
    for (const std::string& f : faults) all += QStringLiteral("\n  ") + QString::fromStdString(f);
    faults_ << all;
  }

  QWidget* window_;
  const MapModel& model_;
  QString where_;
  QStringList& faults_;
  QString dir_;
  int checked_ = 0;
  std::map<PaintBox*, InkLog> last_;
};

// The pages of the window's page controls, each made current in turn (the
// page controls on a page with it); `look` runs on each.
void EveryPage(QWidget* window, const std::function<void(const QString&)>& look, QTabWidget* within = nullptr,
               const QString& path = QString()) {
  QList<QTabWidget*> tabs;
  for (QTabWidget* t : window->findChildren<QTabWidget*>()) {
    // The page controls directly inside `within` (or outside any).
    QWidget* p = t->parentWidget();
    while (p && p != window && !qobject_cast<QTabWidget*>(p)) p = p->parentWidget();
    if ((within ? p == within : (p == window || !p)) && t->isEnabled()) tabs << t;
  }
  if (tabs.isEmpty()) {
    look(path);
    return;
  }
  for (QTabWidget* t : tabs) {
    const int current = t->currentIndex();
    for (int page = 0; page < t->count(); ++page) {
      if (!t->isTabEnabled(page)) continue;
      t->setCurrentIndex(page);
      QCoreApplication::processEvents();
      EveryPage(window, look, t, path + QStringLiteral("/") + t->tabText(page));
    }
    t->setCurrentIndex(current);
    QCoreApplication::processEvents();
  }
}

// Each entry of each picture list shown now, in turn.
void EveryListEntry(QWidget* window, Looker& looker, const QString& page) {
  for (PicturePane* pane : window->findChildren<PicturePane*>()) {
    if (!pane->List || !pane->isVisibleTo(window) || !pane->List->isEnabled()) continue;
    const int current = pane->List->currentIndex();
    for (int k = 0; k < pane->List->count(); ++k) {
      if (k == current) continue;
      // As the user chooses it.
      pane->List->setCurrentIndex(k);
      emit pane->List->activated(k);
      QCoreApplication::processEvents();
      looker.CheckBox(pane->Box, page + QStringLiteral(" [") + pane->List->itemText(k) + QStringLiteral("]"));
    }
    pane->List->setCurrentIndex(current);
    emit pane->List->activated(current);
    QCoreApplication::processEvents();
  }
}

// A band over the middle of each picture shown that zooms it, the picture
// checked zoomed, and its ranges reset again.
void EveryBand(QWidget* window, Looker& looker, const QString& page) {
  for (PicturePane* pane : window->findChildren<PicturePane*>()) {
    PaintBox* box = pane->Box;
    if (!box || !pane->isVisibleTo(window) || box->width() < 100 || box->height() < 100) continue;
    const QPoint from(box->width() * 3 / 10, box->height() * 3 / 10), to(box->width() * 7 / 10, box->height() * 7 / 10);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(box, (from + to) / 2);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
    looker.CheckBox(box, page + QStringLiteral(" (band)"));
    if (pane->ResetBtn && pane->ResetBtn->isEnabled()) {
      pane->ResetBtn->click();
    } else {
      // A click of the other button returns a picture to its own ranges.
      QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, from);
    }
    QCoreApplication::processEvents();
  }
}

void Click(QWidget* window, const char* name) {
  if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(name))) {
    if (b->isEnabled() && b->isVisibleTo(window)) b->click();
  } else if (auto* a = window->findChild<QAction*>(QLatin1String(name))) {
    if (a->isEnabled()) a->trigger();
  }
  QCoreApplication::processEvents();
}

// What a window offers besides its pages and lists: the buttons that choose
// what a picture shows, each clicked in turn, and the one clicked last.
struct WindowCase {
  FormId form;
  std::vector<const char*> views;
  const char* back = nullptr;  // clicked after the views
  // Opened once the data editor has shown all lines: the grid and surge-line
  // windows then draw the measured lines as curves, each labelled.
  bool afterAllLines = false;
};

const WindowCase Windows[] = {
    {FormId::BetaDefinition, {"FiveLinesBtn", "AllLinesBtn"}, "TwoLinesBtn"},
    {FormId::BetaDefinition, {"FiveLinesBtn", "AllLinesBtn"}, "TwoLinesBtn", true},
    {FormId::SurgeLineForm, {}, nullptr, true},
    {FormId::ReferenceInput, {}},
    {FormId::MassFlowDef, {}},
    {FormId::EfficiencyDefinition, {"SpeedBtn2", "SpeedBtn3", "SpeedBtn4", "SpeedBtn5", "SpeedBtn6"}, "SpeedBtn1"},
    {FormId::SurgeLineForm, {}},
    {FormId::InnerEffMap, {}},
    {FormId::SecMapDefinition, {}},
    {FormId::PlotForm, {}},
    {FormId::ManualInput, {"AllLines1"}, "OneLine1"},
};

// The collection's pictures, each chosen from its tree, with the pick
// readout shown over it.
void EveryCollectionPicture(QWidget* window, Looker& looker, const QString& page) {
  auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  if (!tree) return;
  QList<QTreeWidgetItem*> items;
  for (int k = 0; k < tree->topLevelItemCount(); ++k) {
    QTreeWidgetItem* folder = tree->topLevelItem(k);
    for (int c = 0; c < folder->childCount(); ++c) items << folder->child(c);
  }
  for (QTreeWidgetItem* item : items) {
    tree->setCurrentItem(item);
    QCoreApplication::processEvents();
    const QString what = page + QStringLiteral(" [") + item->text(0) + QStringLiteral("]");
    looker.CheckShown(what);
    auto* box = window->findChild<PaintBox*>(QStringLiteral("PaintBox1"));
    if (!box) continue;
    Click(window, "ReadBtn");
    QTest::mouseMove(box, QPoint(box->width() / 2, box->height() / 2));
    QCoreApplication::processEvents();
    looker.CheckCovered(box, what + QStringLiteral(" (pick)"));
    Click(window, "ReadBtn");
  }
}

void LookAtWindow(QWidget* window, const MapModel& model, const WindowCase& c, const QString& where,
                  QStringList& faults, int& checked) {
  // Placed once it shows, the window takes the size asked for after that.
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QString onlySize = qEnvironmentVariable("CAMBREL_PICTURE_SCREEN");
  for (const QSize& screen : Screens) {
    if (!onlySize.isEmpty() && onlySize != QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height())) continue;
    for (int tries = 0; tries < 3 && window->size() != screen; ++tries) {
      window->resize(screen);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
    if (window->size() != screen)
      faults << where + QStringLiteral(" is %1x%2 where %3x%4 was asked for")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(screen.width())
                            .arg(screen.height());
    Looker looker(window, model, where + QStringLiteral(" %1x%2").arg(screen.width()).arg(screen.height()), faults);
    EveryPage(window, [&](const QString& page) {
      looker.CheckShown(page);
      EveryListEntry(window, looker, page);
      for (const char* view : c.views) {
        Click(window, view);
        const QString named = page + QStringLiteral(" ") + QLatin1String(view);
        looker.CheckShown(named);
        EveryListEntry(window, looker, named);
      }
      if (c.back) Click(window, c.back);
      EveryBand(window, looker, page);
      if (c.form == FormId::PlotForm) EveryCollectionPicture(window, looker, page);
    });
    checked += looker.Checked();
  }
}

// Every window on one map; the faults of all of them.
void LookAtMap(const MapCase& mc) {
  QStringList faults;
  int checked = 0;
  const QString only = qEnvironmentVariable("CAMBREL_PICTURE_WINDOW");
  for (const WindowCase& wc : Windows) {
    if (!only.isEmpty() && only != QLatin1String(FormName(wc.form).data(), int(FormName(wc.form).size()))) continue;
    ScriptedPrompts prompts;
    CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
    QVERIFY2(Load(program.Model(), mc, prompts), mc.name);
    const bool fan = program.Model().SecondaryDataPresent;
    if ((wc.form == FormId::SecMapDefinition && !fan) || (wc.form == FormId::InnerEffMap && fan)) continue;
    program.MainWindow().show();
    QCoreApplication::processEvents();
    if (wc.afterAllLines) {
      // The editor shows all lines, draws them, and is left.
      const bool shown = test::LookAtModalWindow(
          QStringLiteral("ManualInput"),
          [](QWidget* editor) {
            Click(editor, "AllLines1");
            for (PaintBox* box : editor->findChildren<PaintBox*>()) box->Image();
          },
          [&] { program.Windows().ShowModal(FormId::ManualInput, Placement::HideMainWindow); });
      QVERIFY2(shown, "the data editor");
      QVERIFY(program.PlotSettings().DiagramLabelMode != 0);
    }
    const QString name = QString::fromLatin1(FormName(wc.form).data(), static_cast<int>(FormName(wc.form).size()));
    const bool seen = test::LookAtModalWindow(
        name,
        [&](QWidget* active) {
          LookAtWindow(active, program.Model(), wc,
                       QString::fromLatin1(mc.name) + QStringLiteral(" ") + name +
                           (wc.afterAllLines ? QStringLiteral(" (all lines)") : QString()),
                       faults, checked);
        },
        [&] { program.Windows().ShowModal(wc.form, Placement::HideMainWindow); });
    QVERIFY2(seen, qPrintable(name));
  }
  QVERIFY(checked > 0);
  // The whole list, which a failure's message would cut.
  for (const QString& f : faults) std::fprintf(stderr, "%s\n", qPrintable(f));
  QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" of ") +
                                         QString::number(checked) + QStringLiteral(" pictures:\n") +
                                         faults.join(QLatin1Char('\n'))));
}

}  // namespace

class EveryWindowPictureReadableTest : public QObject {
  Q_OBJECT
 private slots:
  void ExampleMap() { LookAtMap(Maps[0]); }
  void DenseMap() { LookAtMap(Maps[1]); }
  void FanMap() { LookAtMap(Maps[2]); }
  void WideMap() { LookAtMap(Maps[3]); }
  void OutlierMap() { LookAtMap(Maps[4]); }
  void ThirteenLineMap() { LookAtMap(Maps[5]); }
};

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  EveryWindowPictureReadableTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "EveryWindowPictureReadableTest.moc"
