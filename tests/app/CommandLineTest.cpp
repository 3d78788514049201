// The command-line argument: a data directory, possibly in angle brackets, or
// a file to load at start.

#include <QtTest>

#include "app/CommandLine.h"

using namespace cambrel;

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void Arguments();
};

void CommandLineTest::Arguments() {
  struct Case {
    std::vector<std::string> params;
    const char* dataDir;
    bool autoStart;
    const char* argument;
  };
  const char* prog = "/opt/cambrel";
  const Case cases[] = {
      {{}, prog, false, ""},
      {{"/home/eng/maps"}, "/home/eng/maps", false, "/home/eng/maps"},
      {{"<C:\\maps>"}, "C:\\maps", false, "C:\\maps"},
      {{"<C:\\my", "maps>"}, "C:\\my maps", false, "C:\\my maps"},
      {{"<C:\\my", "own", "maps>", "extra"}, "C:\\my own maps", false, "C:\\my own maps"},
      // The second parameter is always appended, even after a closed bracket.
      {{"<C:\\maps>", "x"}, "<C:\\maps> x", false, "<C:\\maps> x"},
      // A file to load: the data directory is the file's folder.
      {{"C:\\maps\\test.mea"}, "C:\\maps", true, "C:\\maps\\test.mea"},
      {{"maps/run.SMO"}, "maps", true, "maps/run.SMO"},
      {{"<C:\\maps\\x.MEA>"}, "C:\\maps", true, "C:\\maps\\x.MEA"},
      {{"run.MEA"}, ".", true, "run.MEA"},
      {{"/run.MEA"}, "/", true, "/run.MEA"},
      {{"maps/run.MEAN"}, "maps/run.MEAN", false, "maps/run.MEAN"},
  };
  for (const Case& c : cases) {
    CommandLine cl = ParseCommandLine(c.params, prog);
    QCOMPARE(cl.DataDir, std::string(c.dataDir));
    QCOMPARE(cl.AutoStartFile, c.autoStart);
    QCOMPARE(cl.Argument, std::string(c.argument));
  }
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
