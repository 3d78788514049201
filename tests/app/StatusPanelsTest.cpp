// The status bar: the map-kind text and the sharing of the width between the
// title and the file name.

#include <QtTest>

#include "app/StatusPanels.h"
#include "model/MapModel.h"

using namespace cambrel;

class StatusPanelsTest : public QObject {
  Q_OBJECT
 private slots:
  void MapKindText();
  void LayoutSharesTheWidthByTextLength();
};

void StatusPanelsTest::MapKindText() {
  struct Case {
    bool present, relativized, fan, si;
    const char* text;
  };
  // With no measured data the text is empty even though the other three flags are set, so presence
  // outranks them. The remaining cases vary the prefix, the Compressor or Fan word and the units.
  for (auto c : {Case{false, true, true, true, ""}, Case{true, false, false, true, "Compressor Map - SI Units"},
                 Case{true, true, true, true, "Relativized Fan Map - SI Units"},
                 Case{true, false, true, false, "Fan Map - US Units"}}) {
    auto m = NewMapModel();
    m->MeasuredDataPresent = c.present;
    m->RelativizedMap = c.relativized;
    m->SecondaryDataPresent = c.fan;
    m->UnitsSI = c.si;
    QCOMPARE(GetMapKindText(*m), std::string(c.text));
  }
}

void StatusPanelsTest::LayoutSharesTheWidthByTextLength() {
  StatusPanels s;
  ClearStatusBar(s, 217);
  QCOMPARE(s.width[0], 217);
  QCOMPARE(s.text[0], std::string());
  s.statusBarWidth = 1024;
  s.SetText(1, "Map");
  // Text 2 is still empty here, so no sharing takes place.
  LayoutStatusBar(s);
  QCOMPARE(s.width[1], 350);  // no file name: unchanged

  // (1024 - 217) * 3 / (3 + 5) = 302.625
  s.SetText(2, "a.SMO");
  // The 217 of panel 0 comes off first; 3 and 5 are the lengths of "Map" and "a.SMO".
  LayoutStatusBar(s);
  QCOMPARE(s.width[1], 303);
  // 801 * 1 / (1 + 1) = 400.5 rounds to the even 400
  s.width[0] = 0;
  // An odd width with equally long texts gives an exact half, which tells rounding to even (400)
  // from rounding up (401).
  s.statusBarWidth = 801;
  s.SetText(1, "T");
  s.SetText(2, "F");
  LayoutStatusBar(s);
  QCOMPARE(s.width[1], 400);
}

QTEST_GUILESS_MAIN(StatusPanelsTest)
#include "StatusPanelsTest.moc"
