// Start-up time of the program: from the process start to the idle message
// loop with every window created, against an empty Qt main window started the
// same way, both offscreen.
//
//   cambrel_startup_bench [runs]        runs both many times and prints the ratio
//   cambrel_startup_bench --child empty|cambrel
//                                       one start; prints its time to idle in ms

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "ui/QtPrompter.h"

namespace {

int Child(const char* kind, int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  auto idle = [&] {
    std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  };
  if (std::strcmp(kind, "empty") == 0) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, idle);
    return QApplication::exec();
  }
  cambrel::CambrelApplication app(argc, argv);
  cambrel::QtPrompter prompts;
  app.SetPrompter(&prompts);
  cambrel::CambrelProgram program(prompts, {}, CAMBREL_PROGRAM_DIR);
  QTimer::singleShot(0, idle);
  return program.Run();
}

struct Times {
  std::vector<double> wall, inProcess;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool RunChild(const QString& self, const char* kind, Times& t) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  QElapsedTimer clock;
  clock.start();
  p.start(self, {"--child", kind});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
  t.wall.push_back(clock.nsecsElapsed() / 1e6);
  t.inProcess.push_back(p.readAllStandardOutput().trimmed().toDouble());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], 1, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  QCoreApplication app(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  Times empty, cambrel;
  for (int i = 0; i < runs; ++i) {
    if (!RunChild(self, "empty", empty) || !RunChild(self, "cambrel", cambrel)) {
      std::fprintf(stderr, "a start failed\n");
      return 1;
    }
  }
  std::printf("median of %d starts, offscreen     process start to idle    in-process to idle\n", runs);
  std::printf("empty Qt main window               %8.1f ms              %8.1f ms\n", Median(empty.wall),
              Median(empty.inProcess));
  std::printf("Cambrel, every window created      %8.1f ms              %8.1f ms\n", Median(cambrel.wall),
              Median(cambrel.inProcess));
  std::printf("ratio                              %8.2f                 %8.2f\n",
              Median(cambrel.wall) / Median(empty.wall), Median(cambrel.inProcess) / Median(empty.inProcess));
  return 0;
}
