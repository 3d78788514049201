#include "shaping/core/SpeedLineEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogicFixture.h"
#include "ShapingTestMaps.h"
#include "shaping/core/SmoothGrid.h"

namespace cambrel {
namespace {

using Texts = std::vector<std::string>;

// An editor on a line index of the window's own (as the secondary map has),
// smoothing efficiencies on a built grid; the shared CurrentSpeedLine stays
// on line 1. The redraws it asks for are noted.
struct Window : test::LogicFixture {
  std::uint8_t nl = 2;
  Texts redraws;
  PageDrawer draw = [this](int page) { redraws.push_back("page " + std::to_string(page)); };
  SpeedLineEditor editor{m, prompts, nl, SmoothedQuantity::Efficiency,
                         [this](const PageDrawer&) { redraws.push_back("window"); }};

  Window() : LogicFixture(shapingmaps::ThreeLines(10)) {
    EXPECT_TRUE(InitializeSmoothData(m, prompts).Built);
    m.CurrentSpeedLine = 1;
    editor.Activate();
  }
};

// The change a window previews; it notes on which line it was applied.
struct Preview final : PendingChange {
  explicit Preview(const std::uint8_t& line) : line_(line) {}
  bool Pending() const override { return pending; }
  std::string Question() const override { return "Apply the efficiency change ?"; }
  void Apply(const PageDrawer& drawPage) override {
    appliedOn = line_;
    pending = false;
    drawPage(5);
  }
  void Drop() override {
    ++dropped;
    pending = false;
  }
  bool pending = true;
  int appliedOn = 0, dropped = 0;

 private:
  const std::uint8_t& line_;
};

TEST(SpeedLineEditor, StepsOverTheLineIndexTheWindowNames) {
  struct Case {
    std::uint8_t from;
    int delta;
    bool working;
    std::uint8_t to, nl1, nl2;
  };
  for (auto [from, delta, working, to, nl1, nl2] :
       {Case{2, 1, false, 3, 1, 3}, Case{3, 1, true, 3, 1, 3}, Case{1, -1, true, 1, 1, 3}, Case{3, -5, false, 1, 1, 3}}) {
    Window w;
    w.nl = from;
    if (working) w.editor.EnterWorkingMode();
    w.editor.SmoothBtnClick(w.draw);
    w.editor.AutoScaling = false;
    w.editor.StepLine(delta, w.draw);
    EXPECT_EQ(w.nl, to) << int(from) << " " << delta;
    EXPECT_EQ(w.editor.Line(), to);
    EXPECT_EQ(w.m.CurrentSpeedLine, 1);
    w.editor.FindNeighbours();
    EXPECT_EQ(w.editor.nl1, nl1);
    EXPECT_EQ(w.editor.nl2, nl2);
    // A new line starts from automatic ranges, without Undo, its fit controls as the mode.
    EXPECT_TRUE(w.editor.AutoScaling);
    EXPECT_FALSE(w.editor.Smoothing.Undo);
    EXPECT_EQ(w.editor.Smoothing.SmoothButton, working);
    EXPECT_EQ(w.editor.Smoothing.OrderBox, working);
  }
}

TEST(SpeedLineEditor, SmoothsAndUndoesTheQuantityOfItsLine) {
  Window w;
  int changes = 0;
  w.editor.LineValuesChanged = [&] { ++changes; };
  w.editor.EnterWorkingMode();
  const auto efficiency = w.m.GridEfficiency;
  w.editor.SmoothBtnClick(w.draw);
  EXPECT_TRUE(w.prompts.Texts().empty());
  EXPECT_NE(w.m.GridEfficiency[2], efficiency[2]);
  EXPECT_EQ(w.m.GridEfficiency[1], efficiency[1]);
  EXPECT_EQ(w.m.GridEfficiency[3], efficiency[3]);
  EXPECT_FALSE(w.editor.Smoothing.SmoothButton);
  EXPECT_TRUE(w.editor.Smoothing.Undo);
  w.editor.UndoBtnClick(w.draw);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(w.m.GridEfficiency[2][j], efficiency[2][j]) << j;
  EXPECT_TRUE(w.editor.Smoothing.SmoothButton);
  EXPECT_FALSE(w.editor.Smoothing.Undo);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(w.redraws, (Texts{"window", "window"}));
}

TEST(SpeedLineEditor, AFailedFitIsReportedOnlyWhereTheWindowSaysSo) {
  for (bool report : {false, true}) {
    Window w;
    w.editor.ReportFailedFit = report;
    w.m.NumBetaLines = 5;  // too few points for order 6
    const auto efficiency = w.m.GridEfficiency;
    w.editor.SmoothBtnClick(w.draw);
    EXPECT_EQ(w.prompts.Texts(), report ? Texts{NoPolynomialMessage(6)} : Texts{});
    EXPECT_EQ(w.m.GridEfficiency, efficiency);
    EXPECT_TRUE(w.redraws.empty());
  }
}

TEST(SpeedLineEditor, APendingChangeIsOfferedBeforeTheLineIsLeft) {
  struct Case {
    bool pending;
    Answer answer;
    int appliedOn, dropped;
    Texts shown, redraws;
  };
  const Texts question{"Apply the efficiency change ?"};
  for (const Case& c : {Case{true, Answer::Yes, 2, 0, question, {"page 5"}}, Case{true, Answer::No, 0, 1, question, {}},
                        Case{false, Answer::Yes, 0, 0, {}, {}}}) {
    Window w;
    Preview change(w.nl);
    change.pending = c.pending;
    w.editor.Pending = &change;
    if (c.pending) w.prompts.AnswerNext(c.answer);
    w.editor.StepLine(1, w.draw);
    EXPECT_EQ(w.prompts.Texts(), c.shown);
    EXPECT_EQ(change.appliedOn, c.appliedOn);
    EXPECT_EQ(change.dropped, c.dropped);
    EXPECT_EQ(w.redraws, c.redraws);
    EXPECT_EQ(w.nl, 3);
  }
}

}  // namespace
}  // namespace cambrel
