// The secondary map window on a fan map: opening on the pressure-ratio task,
// the tasks from the buttons and the menu, the bypass task only with bypass
// ratios, smoothing from the buttons, the options shared with other windows.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "../../ui/WindowFixture.h"
#include "../core/FixtureMaps.h"
#include "drawing/qt/PaintBox.h"
#include "shaping/qt/SecMapDefinition.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

struct Window : test::WindowFixture<TSecMapDefinition> {
  explicit Window(bool bypass = true)
      : WindowFixture(shapingmaps::LoadedMap(shapingmaps::ShapingData("fan-bypass-six-lines.MEA"), true)) {
    m.BypassRatioGiven = bypass;
  }
};

bool Drawn(PaintBox* box) {
  const QImage& image = box->Image();
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != image.pixel(0, image.height() / 2)) return true;
  return false;
}

}  // namespace

class SecMapDefinitionTest : public QObject {
  Q_OBJECT
 private slots:
  void OpensOnThePressureRatioOfItsOwnLine();
};

void SecMapDefinitionTest::OpensOnThePressureRatioOfItsOwnLine() {
  Window w;
  w.Open();
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Working on Efficiency, Work and Torque for Speed = 0.5"));
  QCOMPARE(w.form.PageControl1->tabText(0), QStringLiteral("Modify Press Ratio"));
  QVERIFY(w.form.DrawPressBtn->isChecked());
  QVERIFY(w.form.PressureRatio1->isChecked());
  QCOMPARE(w.form.StatusPanels[1]->text(), QStringLiteral("Fan with bypass ratio"));
  for (PaintBox* p : {w.form.PaintBox1, w.form.PaintBox3, w.form.PaintBox4}) QVERIFY(Drawn(p));
  QVERIFY(w.prompts.Texts().empty());
}

QTEST_MAIN(SecMapDefinitionTest)
#include "SecMapDefinitionTest.moc"
