// appshot: starts Cambrel exactly as the program starts (offscreen, or on
// the platform QT_QPA_PLATFORM names), answers its prompts from a script,
// triggers actions and grabs a window as a PNG once it has painted, as the
// user sees it.
//
//   appshot [--answers FILE] [--prompt-log FILE] [--do OBJECTNAME]...
//           [--window OBJECTNAME] [--size WxH|min] [--boxes] [--geometry] [--out PNG]
//           [--screen WIDTHxHEIGHT] [-- program arguments]
//
// The answers file holds one answer a line: yes, no, ok, cancel, abort, retry,
// ignore (questions), "input: TEXT" or input-cancel (input boxes), "file: PATH"
// or file-cancel (file boxes); blank lines and lines starting with # are
// skipped. The prompt log gets one line per prompt: its kind, a tab and its
// text, with a line break inside the text written as \r.
//
// A --do step names an action, a button, or a tab page (which it makes the
// current page of its tab widget).
//
// --geometry prints where the grabbed window stands: "window NAME X Y W H"
// (its frame on the screen) and "screen X Y W H" (the screen's available
// area).
//
// Exit code: 0 when the script ran; 2 for a bad command line, an object that
// is not there, a step on a control that is disabled or in a window not
// shown, or a window to grab that the program does not show; the program's
// own code when it ended by itself (a halt at start).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "drawing/qt/PaintBox.h"
#include "drawing/qt/PictureFiles.h"
#include "model/Prompts.h"
#include "model/TextCodec.h"
#include "model/TextFile.h"
#include "ui/WindowShot.h"

namespace {

using cambrel::Answer;
using cambrel::ScriptedPrompts;

struct Options {
  std::string answers, promptLog, window = "CambrelWin", out;
  int screenWidth = 0, screenHeight = 0;
  int width = 0, height = 0;  // the window's size before the grab; 0: as it is, -1: its smallest
  bool boxes = false, geometry = false;
  std::vector<std::string> actions;
  std::vector<std::string> programArgs;
};

constexpr const char* UsageLine =
    "usage: appshot [--answers FILE] [--prompt-log FILE] [--do OBJECTNAME]... [--window OBJECTNAME] "
    "[--size WxH|min] [--boxes] [--geometry] [--out PNG] [--screen WIDTHxHEIGHT] [-- program arguments]\n";

constexpr const char* Help =
    "  starts Cambrel as the program starts, runs the steps and grabs a window once it has painted\n"
    "  --answers FILE      the answers to the program's prompts, one a line: yes, no, ok, cancel, abort, retry,\n"
    "                      ignore, \"input: TEXT\", input-cancel, \"file: PATH\", file-cancel (# starts a comment)\n"
    "  --prompt-log FILE   writes every prompt shown: its kind, a tab and its text\n"
    "  --do OBJECTNAME     triggers an action or a button, or makes a tab page current; steps run in order\n"
    "  --window OBJECTNAME the window to grab (default CambrelWin, the main window)\n"
    "  --size WxH|min      resizes that window before the grab (min: to its smallest size)\n"
    "  --boxes             prints \"box NAME W H\" for each picture box shown in that window\n"
    "  --geometry          prints \"window NAME X Y W H\", that window's frame on the screen, and\n"
    "                      \"screen X Y W H\", the screen's available area\n"
    "  --out PNG           the picture of that window, taken after the last step\n"
    "  --screen WxH        the size of the offscreen screen the program runs on (default 800x800); --out\n"
    "                      then shows the whole screen with the window where it stands\n"
    "  -- ARGUMENTS        the program's own arguments: a data directory or a .MEA/.SMO file\n"
    "  --help              this list\n"
    "  The program runs offscreen unless QT_QPA_PLATFORM names another platform (such as xcb for a real\n"
    "  X server). Files are named relative to the directory appshot is started in.\n"
    "  Exit code: 0 when the script ran, 2 for a bad command line, a missing object, a step on a control\n"
    "  that is disabled or in a window not shown, or a window to grab that is not shown, the program's own\n"
    "  code when it ended by itself (a halt at start).\n";

int Usage(const char* why) {
  std::fprintf(stderr, "appshot: %s\n", why);
  std::fputs(UsageLine, stderr);
  return 2;
}

// The program works in its own directory: a file named on the command line
// is taken from where appshot was started.
std::string Absolute(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string AfterColon(const std::string& line) {
  std::size_t p = line.find(':');
  std::string v = p == std::string::npos ? std::string() : line.substr(p + 1);
  if (!v.empty() && v[0] == ' ') v.erase(0, 1);
  return v;
}

bool LoadAnswers(const std::string& path, ScriptedPrompts& prompts) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string key = Lower(line.substr(0, line.find(':')));
    while (!key.empty() && key.back() == ' ') key.pop_back();
    if (key.empty() || key[0] == '#') continue;
    if (key == "yes") prompts.AnswerNext(Answer::Yes);
    else if (key == "no") prompts.AnswerNext(Answer::No);
    else if (key == "ok") prompts.AnswerNext(Answer::Ok);
    else if (key == "cancel") prompts.AnswerNext(Answer::Cancel);
    else if (key == "abort") prompts.AnswerNext(Answer::Abort);
    else if (key == "retry") prompts.AnswerNext(Answer::Retry);
    else if (key == "ignore") prompts.AnswerNext(Answer::Ignore);
    // Typed text reaches the program as Windows-1252, as from the real input
    // box; a file name stays as the file system spells it.
    else if (key == "input") prompts.InputNext(cambrel::Utf8ToCp1252(AfterColon(line)));
    else if (key == "input-cancel") prompts.CancelNextInput();
    else if (key == "file") prompts.FileNext(Absolute(AfterColon(line)));
    else if (key == "file-cancel") prompts.CancelNextFile();
    else {
      std::fprintf(stderr, "appshot: unknown answer \"%s\"\n", line.c_str());
      return false;
    }
  }
  return true;
}

// Saved as the program saves its files: a log named /dev/stdout goes into
// the pipe or terminal it names.
bool WritePromptLog(const std::string& path, const ScriptedPrompts& prompts) {
  if (path.empty()) return true;
  static const char* kinds[] = {"message", "question", "input", "open-file", "save-file", "beep"};
  std::string log;
  for (const auto& s : prompts.Log()) {
    log += kinds[s.kind];
    log += '\t';
    for (char c : cambrel::ShownTextToUtf8(s.text)) log += c == '\r' ? std::string("\\r") : std::string(1, c);
    log += '\n';
  }
  if (cambrel::SaveFileBytes(path, log)) return true;
  std::fprintf(stderr, "appshot: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

// Several windows have a button of the same name (every window's "CloseBtn"):
// the modal window that runs comes first, then the visible windows, then the
// others.
QObject* FindObject(const QString& name) {
  QList<QWidget*> windows;
  if (QWidget* modal = QApplication::activeModalWidget()) windows << modal;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && !windows.contains(top)) windows << top;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!windows.contains(top)) windows << top;
  for (QWidget* top : windows) {
    if (top->objectName() == name) return top;
    if (auto* a = top->findChild<QAction*>(name)) return a;
    if (auto* b = top->findChild<QAbstractButton*>(name)) return b;
    for (auto* tabs : top->findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == name) return tabs->widget(i);
  }
  return nullptr;
}

// The tab widget that shows `page` as one of its pages.
QTabWidget* TabsOf(QWidget* page) {
  for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->indexOf(page) >= 0 ? tabs : nullptr;
  return nullptr;
}

// The window a control is reached in: a menu's item in the window of its
// menu bar, not in the menu's own popup.
const QWidget* WindowOf(const QObject* control) {
  for (const QObject* o = control; o; o = o->parent())
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !qobject_cast<const QMenu*>(w)) return w->window();
  return nullptr;
}

QWidget* FindWindow(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name) return top;
  return nullptr;
}

// The screen as it shows `window`: what lies beyond the screen's edges is not
// seen, as on the user's screen.
QPixmap ScreenAround(QWidget* window) {
  QScreen* screen = window->screen();
  QPixmap shot(screen->geometry().size());
  shot.fill(Qt::darkGray);
  QPainter painter(&shot);
  painter.drawPixmap(window->geometry().topLeft() - screen->geometry().topLeft(), window->grab());
  return shot;
}

}  // namespace

int main(int argc, char* argv[]) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      std::fputs(UsageLine, stdout);
      std::fputs(Help, stdout);
      return 0;
    } else if (a == "--") {
      for (++i; i < argc; ++i) opt.programArgs.push_back(argv[i]);
    } else if (a == "--answers") {
      if (!value(opt.answers)) return Usage("--answers needs a file");
    } else if (a == "--prompt-log") {
      if (!value(opt.promptLog)) return Usage("--prompt-log needs a file");
    } else if (a == "--window") {
      if (!value(opt.window)) return Usage("--window needs an object name");
    } else if (a == "--out") {
      if (!value(opt.out)) return Usage("--out needs a file");
    } else if (a == "--screen") {
      std::string size;
      char x = 0;
      if (!value(size) || std::sscanf(size.c_str(), "%d%c%d", &opt.screenWidth, &x, &opt.screenHeight) != 3 ||
          x != 'x' || opt.screenWidth < 200 || opt.screenHeight < 200)
        return Usage("--screen needs a size such as 1024x768");
    } else if (a == "--size") {
      std::string size;
      if (!value(size)) return Usage("--size needs WxH or min");
      if (size == "min")
        opt.width = opt.height = -1;
      else if (std::sscanf(size.c_str(), "%dx%d", &opt.width, &opt.height) != 2 || opt.width < 1 || opt.height < 1)
        return Usage("--size needs WxH or min");
    } else if (a == "--boxes") {
      opt.boxes = true;
    } else if (a == "--geometry") {
      opt.geometry = true;
    } else if (a == "--do") {
      std::string name;
      if (!value(name)) return Usage("--do needs an object name");
      opt.actions.push_back(name);
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }

  opt.answers = Absolute(opt.answers);
  opt.promptLog = Absolute(opt.promptLog);
  opt.out = Absolute(opt.out);
  std::string platform = qgetenv("QT_QPA_PLATFORM").toStdString();
  if (platform.empty()) platform = "offscreen";
  if (opt.screenWidth > 0) {
    if (platform.rfind("offscreen", 0) != 0)
      return Usage(("--screen sizes the offscreen screen, and QT_QPA_PLATFORM asks for " + platform).c_str());
    // The offscreen platform takes its screens from a file.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("appshot-screen-" + std::to_string(opt.screenWidth) + "x" +
                                                  std::to_string(opt.screenHeight) + ".json");
    const std::string screens = "{ \"screens\": [ { \"name\": \"appshot\", \"x\": 0, \"y\": 0, \"width\": " +
                                std::to_string(opt.screenWidth) + ", \"height\": " + std::to_string(opt.screenHeight) +
                                ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    if (!cambrel::SaveFileBytes(config.string(), screens)) {
      std::fprintf(stderr, "appshot: cannot write %s: %s\n", config.c_str(), std::strerror(errno));
      return 2;
    }
    platform = "offscreen:configfile=" + config.string();
  }
  qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  // The program sees only its own arguments.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  cambrel::CambrelApplication app(qtArgc, qtArgv);
  ScriptedPrompts prompts;
  if (!opt.answers.empty() && !LoadAnswers(opt.answers, prompts)) return Usage("cannot read the answers");
  app.SetPrompter(&prompts);

  cambrel::CambrelProgram program(prompts, opt.programArgs, CAMBREL_PROGRAM_DIR);
  if (program.Halted()) {
    WritePromptLog(opt.promptLog, prompts);
    return cambrel::CambrelWinLogic::HaltExitCode;
  }
  const bool grabs = !opt.out.empty() || opt.boxes || opt.geometry;

  int result = 0;
  int waitsForTheWindow = 0;
  std::deque<std::string> steps(opt.actions.begin(), opt.actions.end());
  std::function<void()> next = [&] {
    if (steps.empty()) {
      if (grabs) {
        QWidget* w = FindWindow(QString::fromStdString(opt.window));
        // A window the last step opens may be shown a few events later (it
        // is drawn first); grabbing it before would show its item views
        // empty.
        if (w && !w->isVisible() && ++waitsForTheWindow <= 100) {
          QTimer::singleShot(10, next);
          return;
        }
        if (w && opt.width != 0) {
          // As the user resizes a window: a maximized one is restored first.
          // It cannot be made smaller than its layout allows.
          if (w->isMaximized()) w->showNormal();
          w->resize(opt.width < 0 ? QSize(1, 1) : QSize(opt.width, opt.height));
        }
        if (!w) {
          std::fprintf(stderr, "appshot: no window %s\n", opt.window.c_str());
          result = 2;
        } else if (!w->isVisible()) {
          // A window the program has not shown was never fitted to the screen
          // nor painted: no user sees it, at no size.
          std::fprintf(stderr, "appshot: the window %s is not shown\n", opt.window.c_str());
          result = 2;
        } else {
          // Taken once the window has painted: the pictures drawn at their
          // first paint, and the controls their drawing sets, are shown as
          // the user sees them.
          cambrel::SettleWindow(w);
          const QPixmap picture = opt.screenWidth > 0 ? ScreenAround(w) : w->grab();
          if (opt.boxes) {
            std::printf("window %s %d %d %d\n", opt.window.c_str(), w->width(), w->height(), int(w->isVisible()));
            for (auto* box : w->findChildren<cambrel::PaintBox*>())
              if (box->isVisibleTo(w))
                std::printf("box %s %d %d\n", box->objectName().toStdString().c_str(), box->width(), box->height());
          }
          if (opt.geometry) {
            const QRect frame = w->frameGeometry();
            const QRect screen = w->screen()->availableGeometry();
            std::printf("window %s %d %d %d %d\n", opt.window.c_str(), frame.x(), frame.y(), frame.width(),
                        frame.height());
            std::printf("screen %d %d %d %d\n", screen.x(), screen.y(), screen.width(), screen.height());
          }
          std::fflush(stdout);
          errno = 0;
          // In the format its name says, PNG when it says none.
          const std::string suffix = std::filesystem::path(opt.out).extension().string();
          const std::string format = suffix.size() > 1 ? suffix.substr(1) : "PNG";
          if (!opt.out.empty() && !cambrel::SaveImageFile(picture.toImage(), opt.out, format.c_str())) {
            std::fprintf(stderr, "appshot: cannot write %s: %s\n", opt.out.c_str(), std::strerror(errno));
            result = 2;
          }
        }
      }
      QCoreApplication::exit(0);
      return;
    }
    std::string name = steps.front();
    steps.pop_front();
    QObject* target = FindObject(QString::fromStdString(name));
    if (!target) {
      std::fprintf(stderr, "appshot: no action, button or page %s\n", name.c_str());
      result = 2;
      QCoreApplication::exit(0);
      return;
    }
    // The user reaches only a control that is enabled, in a window that is
    // shown: a step on any other has lost its way, and what the script does
    // and grabs after it is no longer what the program shows.
    const auto* action = qobject_cast<QAction*>(target);
    const auto* button = qobject_cast<QAbstractButton*>(target);
    const QWidget* window = WindowOf(target);
    const char* unreachable = (action && !action->isEnabled()) || (button && !button->isEnabled()) ? "disabled"
                              : window && !window->isVisible()                                     ? "not shown"
                                                                                                   : nullptr;
    if (unreachable) {
      std::fprintf(stderr, "appshot: %s is %s\n", name.c_str(), unreachable);
      result = 2;
      QCoreApplication::exit(0);
      return;
    }
    // Scheduled first: a step that opens a modal window returns only when
    // that window closes, and the script goes on inside its loop.
    QTimer::singleShot(0, next);
    if (auto* a = qobject_cast<QAction*>(target))
      a->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(target))
      b->click();
    else if (QTabWidget* tabs = TabsOf(qobject_cast<QWidget*>(target)))
      tabs->setCurrentWidget(qobject_cast<QWidget*>(target));
    else
      std::fprintf(stderr, "appshot: %s is a window, not an action\n", name.c_str());
  };
  // The script starts once the message loop runs, after the work that the
  // main window's first showing queues (the automatic load of a file named on
  // the command line).
  QTimer::singleShot(0, [&] { QTimer::singleShot(0, next); });
  int code = program.Run();
  if (!WritePromptLog(opt.promptLog, prompts) && result == 0) result = 2;
  return result != 0 ? result : code;
}
