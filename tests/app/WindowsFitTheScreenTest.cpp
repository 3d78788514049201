// Every window of the program on the screen it runs on (the test runs on the
// screen of a small monitor, 1024 x 768, and of a laptop, 1280 x 720): it
// opens within the screen's available area, at the size its form asks for
// where that fits; its minimum size is no larger; and every control on every
// page lies within the window at no less than the size it needs to show its
// text. The arithmetic of the size and the place is tested on its own.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <string>

#include "WindowVisit.h"
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "model/MapFilesLoad.h"
#include "ui/core/WindowFit.h"

using namespace cambrel;

namespace {

// The parts of a control (a spin box's edit, a tab bar's scroll buttons) are
// the control's.
bool PartOfControl(const QWidget* w, const QWidget* window);

// Within a scroll area a control is reached by scrolling.
bool InScrollArea(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return true;
  return false;
}

bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QSlider*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
         (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty());
}

bool PartOfControl(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (IsControl(p)) return true;
  return false;
}

// The controls of the pages shown now that lie beyond the window or are cut.
QStringList ControlsOutOfReach(QWidget* window) {
  QStringList faults;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!IsControl(w) || !w->isVisibleTo(window) || w->window() != window || InScrollArea(w, window) ||
        PartOfControl(w, window))
      continue;
    const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!window->rect().contains(at))
      faults << QStringLiteral("%1 at %2,%3 %4x%5 beyond the window")
                    .arg(name)
                    .arg(at.x())
                    .arg(at.y())
                    .arg(at.width())
                    .arg(at.height());
    const QSize needed = w->minimumSizeHint();
    // A label may wrap or elide by its own choice; a cut button, box or bar
    // hides its text.
    if (!qobject_cast<QLabel*>(w) && (w->width() < needed.width() || w->height() < needed.height()))
      faults << QStringLiteral("%1 %2x%3, needs %4x%5").arg(name).arg(w->width()).arg(w->height()).arg(needed.width()).arg(needed.height());
  }
  return faults;
}

// The faults of a window as it shows now, every page of its page controls
// shown in turn.
QStringList Faults(QWidget* window, QSize asked) {
  QStringList faults;
  const QRect area = window->screen()->availableGeometry();
  if (!area.contains(window->frameGeometry())) faults << QStringLiteral("the window lies beyond the screen");
  const QSize frame = window->frameGeometry().size() - window->size();
  const QSize fitted = asked.boundedTo(area.size() - frame);
  if (window->width() < fitted.width() || window->height() < fitted.height())
    faults << QStringLiteral("%1x%2, smaller than the %3x%4 that fit")
                  .arg(window->width())
                  .arg(window->height())
                  .arg(fitted.width())
                  .arg(fitted.height());
  if (window->minimumWidth() > window->width() || window->minimumHeight() > window->height())
    faults << QStringLiteral("its minimum size is larger than the window");
  faults << ControlsOutOfReach(window);
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(window) || !tabs->isEnabled()) continue;
    const int current = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      if (page == current || !tabs->isTabEnabled(page)) continue;
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      for (const QString& f : ControlsOutOfReach(window)) faults << tabs->tabText(page) + QStringLiteral(": ") + f;
    }
    tabs->setCurrentIndex(current);
  }
  faults.removeDuplicates();
  return faults;
}

}  // namespace

class WindowsFitTheScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void TheSizeAndThePlace();
  void EveryWindowFitsWithEveryControlInReach();
};

void WindowsFitTheScreenTest::TheSizeAndThePlace() {
  struct SizeCase {
    ScreenSize asked;
    ScreenRect available;
    FrameMargins frame;
    ScreenSize fitted;
  };
  for (const SizeCase& c : {SizeCase{{1024, 768}, {0, 0, 1280, 1024}, {}, {1024, 768}},
                            SizeCase{{1100, 760}, {0, 0, 1024, 768}, {}, {1024, 760}},
                            SizeCase{{1024, 768}, {0, 0, 1280, 720}, {4, 30, 4, 4}, {1024, 686}},
                            SizeCase{{1024, 768}, {0, 24, 1024, 744}, {4, 30, 4, 4}, {1016, 710}},
                            SizeCase{{268, 328}, {0, 0, 1024, 768}, {4, 30, 4, 4}, {268, 328}}})
    QCOMPARE(FittedClientSize(c.asked, c.available, c.frame), c.fitted);
  struct PlaceCase {
    ScreenSize client;
    FrameMargins frame;
    ScreenRect over, available, placed;
  };
  const ScreenRect screen{0, 0, 1024, 768};
  for (const PlaceCase& c : {
           // Centred on the window that opens it, frame and all.
           PlaceCase{{268, 328}, {}, {100, 100, 600, 400}, screen, {266, 136, 268, 328}},
           PlaceCase{{268, 300}, {4, 30, 4, 4}, {0, 0, 1024, 768}, screen, {374, 217, 276, 334}},
           // Moved onto the screen where the window that opens it is near an
           // edge; a window as large as the area fills it.
           PlaceCase{{268, 328}, {}, {900, 600, 200, 200}, screen, {756, 440, 268, 328}},
           PlaceCase{{268, 328}, {}, {-200, -100, 200, 200}, screen, {0, 0, 268, 328}},
           PlaceCase{{1024, 768}, {}, screen, screen, screen},
           PlaceCase{{1100, 800}, {}, screen, screen, {0, 0, 1100, 800}},
       })
    QCOMPARE(CenteredFrame(c.client, c.frame, c.over, c.available), c.placed);
}

void WindowsFitTheScreenTest::EveryWindowFitsWithEveryControlInReach() {
  ScriptedPrompts prompts;
  CambrelProgram program(prompts, {}, CAMBREL_TEST_DATA "/../../src/app/pictures");
  MapModel& m = program.Model();
  QCOMPARE(LoadMapFiles(m, CAMBREL_TEST_DATA "/../../examples/axi5.MEA", prompts).ErrorCode, 0);
  TCambrelWin& main = program.MainWindow();
  main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QCoreApplication::processEvents();
  QStringList faults;
  for (const QString& f : Faults(&main, QSize(1024, 768))) faults << QStringLiteral("CambrelWin: ") + f;

  struct Case {
    FormId form;
    Placement placement;
    QSize asked;  // the size the form asks for
  };
  const QSize work(1024, 768);
  const Case cases[] = {
      {FormId::ManualInput, Placement::HideMainWindow, work},
      {FormId::EditFileForm, Placement::HideMainWindow, work},
      {FormId::ReferenceInput, Placement::HideMainWindow, work},
      {FormId::BetaDefinition, Placement::HideMainWindow, QSize(1100, 760)},
      {FormId::MassFlowDef, Placement::HideMainWindow, work},
      {FormId::EfficiencyDefinition, Placement::HideMainWindow, work},
      {FormId::PlotForm, Placement::HideMainWindow, work},
      {FormId::SynOut, Placement::HideMainWindow, work},
      {FormId::SurgeLineForm, Placement::HideMainWindow, work},
      {FormId::InnerEffMap, Placement::HideMainWindow, work},
      {FormId::SecMapDefinition, Placement::HideMainWindow, work},
      {FormId::BitMapForm, Placement::HideMainWindow, work},
      {FormId::SpecialPlotForm, Placement::OverMainWindow, work},
      {FormId::InterpolateForm, Placement::OverMainWindow, QSize()},
      {FormId::OptionsForm, Placement::OverMainWindow, QSize()},
      {FormId::MapTitleForm, Placement::OverMainWindow, QSize()},
      {FormId::DsPtInput, Placement::OverMainWindow, QSize()},
      {FormId::Reynolds, Placement::OverMainWindow, QSize()},
      {FormId::TabNumSynOut, Placement::OverMainWindow, QSize()},
      {FormId::EditTextOnAxes, Placement::OverMainWindow, QSize()},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromLatin1(FormName(c.form).data(), static_cast<int>(FormName(c.form).size()));
    const bool seen = test::LookAtModalWindow(
        name,
        [&](QWidget* active) {
          QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
          QCoreApplication::processEvents();
          for (const QString& f : Faults(active, c.asked.isValid() ? c.asked : active->size()))
            faults << name + QStringLiteral(": ") + f;
          // A dialog opens centred on the main window that opens it.
          if (c.placement == Placement::OverMainWindow && c.asked != work &&
              (active->frameGeometry().center() - main.frameGeometry().center()).manhattanLength() > 2)
            faults << name + QStringLiteral(": not centred on the main window");
        },
        [&] { program.Windows().ShowModal(c.form, c.placement); });
    QVERIFY2(seen, qPrintable(name));
    prompts.ClearLog();
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[]) {
  CambrelApplication app(argc, argv);
  WindowsFitTheScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WindowsFitTheScreenTest.moc"
