#pragma once
// The output window's logic over a demo map in a folder of the test's own,
// with scripted prompts that keep every file box and a scripted window runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#include "DemoMap.h"
#include "model/TextFile.h"
#include "output/core/SynOutLogic.h"

namespace cambrel::test {

// Scripted prompts that also keep every file box they were shown.
struct Prompts : ScriptedPrompts {
  std::vector<FileBoxRequest> boxes;
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override {
    boxes.push_back(request);
    return ScriptedPrompts::SaveFileName(request, path);
  }
};

struct TempDir {
  std::filesystem::path path;
  // A folder of this run's own: create_directory fails on a name another run
  // already holds, so two runs at once never share or delete each other's files.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::random_device random;
    for (int attempt = 0; path.empty(); ++attempt) {
      if (attempt == 100) throw std::runtime_error("no free temporary folder name");
      const auto candidate = std::filesystem::path(::testing::TempDir()) /
                             (std::string("synout-") + info->name() + "-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) path = candidate;
    }
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
};

inline std::vector<std::string> Read(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(path, lines)) << path;
  return lines;
}

inline void SetReference(MapModel& m) {
  m.RefSpeed = 0.5;
  m.RefBeta = 0.5;
  m.RefMassFlow = 5.75;
  m.RefPressureRatio = 1.375;
  m.RefEfficiency = 0.84375;
  m.RefMach = 0.5;
  m.RefWork = 40000;
  m.RefWorkPerSpeed = 80000;
}

// The window over a map, with the reference and Reynolds windows scripted.
struct Window {
  std::unique_ptr<MapModel> m;
  Prompts prompts;
  TempDir dir;
  ScriptedWindowRunner windows;
  std::unique_ptr<SynOutLogic> w;

  explicit Window(std::unique_ptr<MapModel> map = test::DemoMap()) : m(std::move(map)) {
    m->SmoothFileName = dir.File("demo.SMO");
    m->MeasuredFileName = dir.File("demo.MEA");
    w = std::make_unique<SynOutLogic>(*m, prompts, windows);
    w->FormActivate();
  }
  // How often the window was opened.
  long Shown(FormId form) const { return std::ranges::count(windows.Order(), form); }
};

}  // namespace cambrel::test
