// The recent-files history: what the File menu lists, how a file moves to the
// top, and the file it is kept in.

#include <QTemporaryDir>
#include <QtTest>

#include "app/RecentFiles.h"
#include "model/TextFile.h"

using namespace cambrel;

class RecentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void DisplayTextShortensLongPaths();
  void MenuListsMeasuredDataFilesByTheirHistoryIndex();
  void TwelveEntriesShowNine();
  void AddToHistoryMovesTheFileToTheTop();
  void MissingFileLeavesTheHistoryEmpty();
  void SaveWritesOneLinePerEntry();
};

void RecentFilesTest::DisplayTextShortensLongPaths() {
  struct Case {
    const char* path;
    const char* shown;
  };
  for (auto [path, shown] : {Case{"C:\\data\\maps\\test\\x.MEA", "C:\\...\\test\\x.MEA"},
                             Case{"C:\\maps\\x.MEA", "C:\\maps\\x.MEA"},  // two separators stay
                             Case{"/home/eng/maps/fan/F100.mea", "/.../fan/F100.mea"},
                             Case{"/maps/x.MEA", "/maps/x.MEA"}})
    QCOMPARE(HistoryDisplayText(path), std::string(shown));
}

void RecentFilesTest::MenuListsMeasuredDataFilesByTheirHistoryIndex() {
  RecentFiles h;
  QVERIFY(h.Load(CAMBREL_TEST_DATA "/app/history-mixed.HST"));
  // The blank entries are gone; the others stay in the list.
  QCOMPARE(h.History().size(), std::size_t{5});
  h.UpdateHistoryMenu();
  const auto& menu = h.HistoryInMenu();
  QCOMPARE(menu.size(), std::size_t{3});
  // ".mea" in any case; a "MEA" elsewhere in the path neither hides nor shows a file.
  QCOMPARE(menu[0].historyIndex, std::size_t{0});
  QCOMPARE(menu[0].text, std::string("/.../fan/F100.mea"));
  QCOMPARE(menu[1].historyIndex, std::size_t{2});
  QCOMPARE(menu[1].text, std::string("C:\\x.MEA"));
  QCOMPARE(menu[2].historyIndex, std::size_t{4});
  QCOMPARE(h.History()[menu[2].historyIndex], std::string("/data/MEA/run.MEA"));
}

void RecentFilesTest::TwelveEntriesShowNine() {
  RecentFiles h;
  QVERIFY(h.Load(CAMBREL_TEST_DATA "/app/history-12-entries/HISTORY.HST"));
  QCOMPARE(h.History().size(), std::size_t{12});
  h.UpdateHistoryMenu();
  QCOMPARE(h.History().size(), std::size_t{9});
  QCOMPARE(h.HistoryInMenu().size(), std::size_t{9});
  QCOMPARE(h.HistoryInMenu()[8].text, std::string("C:\\...\\set09\\compressor09.MEA"));
}

void RecentFilesTest::AddToHistoryMovesTheFileToTheTop() {
  RecentFiles h;
  QVERIFY(h.Load(CAMBREL_TEST_DATA "/app/history-12-entries/HISTORY.HST"));
  h.UpdateHistoryMenu();
  h.AddToHistory("  c:\\MAPS\\SET05\\COMPRESSOR05.mea ");  // the same file, other case and blanks
  QCOMPARE(h.History().size(), std::size_t{9});
  QCOMPARE(h.History()[0], std::string("c:\\MAPS\\SET05\\COMPRESSOR05.mea"));
  // The menu lists the others, and each item still opens the file it shows.
  QCOMPARE(h.HistoryInMenu().size(), std::size_t{8});
  for (const auto& item : h.HistoryInMenu())
    QCOMPARE(HistoryDisplayText(h.History()[item.historyIndex]), item.text);

  // A new name makes ten entries until the next rebuild.
  h.AddToHistory("/maps/new.MEA");
  QCOMPARE(h.History().size(), std::size_t{10});
  h.UpdateHistoryMenu();
  QCOMPARE(h.History().size(), std::size_t{9});

  // No file loaded: nothing is added.
  h.AddToHistory(" ");
  QCOMPARE(h.History()[0], std::string("/maps/new.MEA"));
}

void RecentFilesTest::MissingFileLeavesTheHistoryEmpty() {
  RecentFiles h;
  QVERIFY(!h.Load("/nonexistent/HISTORY.HST"));
  QVERIFY(h.History().empty());
  QVERIFY(h.HistoryInMenu().empty());
}

void RecentFilesTest::SaveWritesOneLinePerEntry() {
  QTemporaryDir dir;
  RecentFiles h;
  h.AddToHistory("/maps/a.MEA");
  h.AddToHistory("/maps/b.MEA");
  const std::string path = dir.filePath("HISTORY.HST").toStdString();
  QVERIFY(h.Save(path));
  QFile f(QString::fromStdString(path));
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), QByteArray("/maps/b.MEA\r\n/maps/a.MEA\r\n"));
}

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
