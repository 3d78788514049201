#pragma once
// What the tests of the data-file commands share: a started main window
// without widgets, a prompter that also keeps the file boxes' requests, the
// fixture files, and a text buffer standing in for the editor's window.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <set>
#include <string>
#include <vector>

#include "app/CambrelWinLogic.h"
#include "app/EditFileFormLogic.h"
#include "model/SpeedLineReview.h"
#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/TextFile.h"
#include "output/core/SynOutLogic.h"

namespace cambrel {

using Texts = std::vector<std::string>;
using Order = std::vector<FormId>;

inline std::string Data(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/" + name; }

// ScriptedPrompts that also keeps what each file box was asked to show.
class RecordingPrompts : public ScriptedPrompts {
 public:
  bool OpenFileName(const FileBoxRequest& request, std::string& path) override {
    requests.push_back(request);
    return ScriptedPrompts::OpenFileName(request, path);
  }
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override {
    requests.push_back(request);
    return ScriptedPrompts::SaveFileName(request, path);
  }
  std::vector<FileBoxRequest> requests;
};

// The editor's text without a window.
class StringBuffer : public EditBuffer {
 public:
  std::u16string Text() const override { return text; }
  void SetText(const std::u16string& t) override { text = t; }
  void Select(std::size_t start, std::size_t length) override {
    selStart = start;
    selLength = length;
  }
  void ReplaceSelection(const std::u16string& t) override {
    text.replace(selStart, selLength, t);
    selLength = t.size();
  }
  void SetModified(bool m) override { modified = m; }
  bool Modified() const override { return modified; }
  std::u16string Selected() const { return text.substr(selStart, selLength); }

  std::u16string text;
  std::size_t selStart = 0, selLength = 0;
  bool modified = true;
};

struct Shell {
  QTemporaryDir programDir;
  QTemporaryDir work;  // files written by the commands, and copies of fixtures
  std::unique_ptr<MapModel> model = NewMapModel();
  MapModel& m = *model;
  RecordingPrompts prompts;
  ScriptedWindowRunner windows;
  CambrelWinLogic logic{m, prompts, windows};
  std::vector<std::string> pictures;
  std::vector<SpeedReviewTable> reviews;  // the tables shown
  bool reviewShown = false;               // a table is shown now

  explicit Shell(const std::vector<std::string>& params = {}) {
    logic.LoadPicture = [this](const std::string& p) { pictures.push_back(p); };
    logic.ShowReviewTable = [this](const SpeedReviewTable* t) {
      reviewShown = t != nullptr;
      if (t) reviews.push_back(*t);
    };
    logic.FormCreate(params, programDir.path().toStdString());
  }

  bool IsEnabled(Cmd c) const { return logic.commands.IsEnabled(c); }
  void CheckEnabled(std::initializer_list<Cmd> cmds, bool on) const {
    for (Cmd c : cmds) QVERIFY2(IsEnabled(c) == on, CmdName(c).data());
  }
  // A path in the work directory.
  std::string Work(const std::string& name) const { return work.filePath(QString::fromStdString(name)).toStdString(); }
  // A fixture copied into the work directory under a name of its own.
  std::string Copy(const std::string& fixture, const std::string& name) const {
    const std::string to = Work(name);
    QFile::remove(QString::fromStdString(to));
    if (!QFile::copy(QString::fromStdString(Data(fixture)), QString::fromStdString(to)))
      qFatal("cannot copy %s", fixture.c_str());
    return to;
  }
  // Reads a measured-data file with the isentropic command.
  void ReadMeasured(const std::string& path) {
    prompts.FileNext(path);
    logic.isentropicEfficiency1Click();
  }
  // Reads the measured-data file and its smooth lines in one step.
  void ReadMeasuredAndSmooth(const std::string& path) {
    prompts.FileNext(path);
    logic.MeasuredSmoothData1Click();
  }
  // Reads a cycle program's map file as measured data (its grid with it).
  void ReadCycleMap(const std::string& path) {
    prompts.FileNext(path);
    logic.CyclanAsmeasureddataClick();
  }
  // Writes the cycle program's map file as the output window does (a file
  // of that name goes first); true when it was written.
  bool WriteCycleMap(const std::string& path) {
    SynOutLogic out(m, prompts, windows);
    out.FormActivate();
    QFile::remove(QString::fromStdString(path));
    prompts.FileNext(path);
    out.SaveAsCyclanClick();
    return QFile::exists(QString::fromStdString(path));
  }
};

inline std::vector<std::string> FileLines(const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) qFatal("cannot read %s", path.c_str());
  return lines;
}

}  // namespace cambrel
