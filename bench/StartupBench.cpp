// Start-up of the program: from the process start to the idle message loop
// after the main window's first paint, with every window created, against an
// empty Qt main window that is shown and painted once the same way, both
// offscreen. Time, processor time (user and system, every thread, to idle)
// and peak memory (resident set).
//
//   cambrel_startup_bench [runs]        runs both many times and prints the ratios
//   cambrel_startup_bench --child empty|cambrel
//                                       one start; prints its time to idle in ms,
//                                       its processor time to idle in ms and its
//                                       peak resident set in kB

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "ui/QtPrompter.h"

namespace {

// Peak resident set of this process in kB.
double PeakResidentKB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// Processor time of this process so far, every thread, in ms.
double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Calls `done` once the message loop is idle after the window's first paint.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> done) : done_(std::move(done)) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, done_);
    }
    return false;
  }

 private:
  std::function<void()> done_;
  bool painted_ = false;
};

int Child(const char* kind, int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  auto idle = [&] {
    std::printf("%.3f %.3f %.0f\n", clock.nsecsElapsed() / 1e6, ProcessorMs(), PeakResidentKB());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  };
  if (std::strcmp(kind, "empty") == 0) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    AfterFirstPaint watch(window, idle);
    window.show();
    return QApplication::exec();
  }
  cambrel::CambrelApplication app(argc, argv);
  cambrel::QtPrompter prompts;
  app.SetPrompter(&prompts);
  cambrel::CambrelProgram program(prompts, {}, CAMBREL_PROGRAM_DIR);
  AfterFirstPaint watch(program.MainWindow(), idle);
  return program.Run();
}

struct Times {
  std::vector<double> wall, inProcess, processor, peakKB;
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
  const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
  t.inProcess.push_back(out.value(0).toDouble());
  t.processor.push_back(out.value(1).toDouble());
  t.peakKB.push_back(out.value(2).toDouble());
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
  auto row = [](const char* what, const Times& t) {
    std::printf("%-30s %10.1f ms %14.1f ms %14.1f ms %12.0f kB\n", what, Median(t.wall), Median(t.inProcess),
                Median(t.processor), Median(t.peakKB));
  };
  std::printf("median of %d starts, offscreen  process start   in-process to idle   processor to idle   peak resident\n",
              runs);
  std::printf("                               to idle after the first paint of the main window\n");
  row("empty Qt main window, painted", empty);
  row("Cambrel, every window created", cambrel);
  std::printf("%-30s %10.2f    %14.2f    %14.2f    %12.2f\n", "ratio", Median(cambrel.wall) / Median(empty.wall),
              Median(cambrel.inProcess) / Median(empty.inProcess), Median(cambrel.processor) / Median(empty.processor),
              Median(cambrel.peakKB) / Median(empty.peakKB));
  return 0;
}
