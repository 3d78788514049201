// The axis titles of the picture collection are those of the map, by every
// road into it: whatever another window left in the shared axis texts (the
// reference window opened from the collection's menu, the grid window, a
// smooth-line file read without its surge line, the data editor), every
// picture of the collection draws the same texts. The names the user gives in
// the axis-text dialog are the map's names from then on, by every road too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/core/EditTextOnAxesLogic.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/RecordingSurface.h"
#include "output/core/PlotFormLogic.h"
#include "shaping/core/ReferenceInputLogic.h"
#include "tests/model/MapTestMaps.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel {
namespace {

struct Collection {
  ScriptedWindowContext<> w{testmaps::CompressorTestMap()};
  PlotFormLogic logic{w.Context()};
  Collection() {
    SetAxisTextsForMap(w.axisTexts, w.m, false);
    logic.FormActivate();
  }
  // The texts the entry's picture draws, in the order drawn.
  std::vector<std::string> Texts(int node) {
    logic.TreeView1Click(node);
    InkLog log;
    RecordingSurface canvas;
    canvas.LogInk(&log);
    logic.PaintPicture(canvas, 1000, 700);
    logic.Pictures.ClearDue();
    std::vector<std::string> texts;
    for (const LoggedText& t : log.Texts) texts.push_back(t.Text);
    return texts;
  }
  std::vector<int> PictureNodes() const {
    std::vector<int> nodes;
    for (std::size_t k = 0; k < logic.Tree.Nodes.size(); ++k)
      if (logic.Tree.Nodes[k].Type >= 0) nodes.push_back(static_cast<int>(k));
    return nodes;
  }
  int Node(const std::string& caption) const {
    for (std::size_t k = 0; k < logic.Tree.Nodes.size(); ++k)
      if (logic.Tree.Nodes[k].Caption == caption) return static_cast<int>(k);
    ADD_FAILURE() << caption;
    return 0;
  }
};

// What other windows leave in the shared texts.
struct Road {
  const char* name;
  std::function<void(Collection&)> take;
};

std::vector<Road> Roads() {
  return {
      {"the reference window opened from the collection's menu",
       [](Collection& c) {
         c.w.windows.Script(FormId::ReferenceInput, 0, [&c] {
           ReferenceInputLogic reference(c.w.m, c.w.prompts, c.w.plot, c.w.axisTexts);
           reference.FormActivate();
         });
         c.logic.Reference1Click();
       }},
      {"the titles of the grid window, a smooth-line read and the data editor",
       [](Collection& c) {
         c.w.axisTexts.FlowAxisText = "Corrected Mass Flow";
         c.w.axisTexts.PressureRatioAxisText = "Pressure Ratio";
       }},
      {"texts no window sets",
       [](Collection& c) {
         c.w.axisTexts.FlowAxisText = c.w.axisTexts.PressureRatioAxisText = c.w.axisTexts.EfficiencyAxisText = 'x';
         c.w.axisTexts.WorkAxisText = c.w.axisTexts.SpeedAxisText = c.w.axisTexts.SpeedSquaredAxisText = 'y';
       }},
  };
}

TEST(CollectionAxisTitles, TheMapWithEffContoursShowsTheMapsTitles) {
  Collection c;
  const int node = c.Node("with Eff Contours");
  c.Texts(node);
  EXPECT_EQ(c.logic.Drawn.XText, "Corrected Flow");
  Roads()[0].take(c);
  const std::vector<std::string> texts = c.Texts(node);
  EXPECT_EQ(c.logic.Drawn.XText, "Corrected Flow");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Press Ratio"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Pressure Ratio"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Corrected Mass Flow"), texts.end());
}

TEST(CollectionAxisTitles, EveryPictureDrawsTheSameTextsByEveryRoad) {
  for (const Road& road : Roads()) {
    Collection plain, taken;
    ASSERT_GE(plain.PictureNodes().size(), 30u);
    for (int node : plain.PictureNodes()) {
      SCOPED_TRACE(plain.logic.Tree.Nodes[static_cast<std::size_t>(node)].Caption + ", after " + road.name);
      const std::vector<std::string> expected = plain.Texts(node);
      road.take(taken);
      EXPECT_EQ(taken.Texts(node), expected);
      EXPECT_EQ(taken.logic.Drawn.XText, plain.logic.Drawn.XText);
      EXPECT_EQ(taken.logic.Drawn.YText, plain.logic.Drawn.YText);
    }
  }
}

TEST(CollectionAxisTitles, TheUsersNamesOutlastEveryRoadUntilReset) {
  Collection c;
  const int node = c.Node("with Eff Contours");
  AxisTextDialogState dialog;
  ActivateAxisTextDialog(dialog, c.w.axisTexts);
  dialog.Memo[0] = "1: Inlet Flow";
  dialog.Memo[1] = "2: Total Pressure Ratio";
  AcceptAxisTextDialog(dialog, c.w.axisTexts, c.w.m);
  const std::vector<std::string> named = c.Texts(node);
  EXPECT_EQ(c.logic.Drawn.XText, "Inlet Flow");
  EXPECT_NE(std::find(named.begin(), named.end(), "Total Pressure Ratio"), named.end());
  for (const Road& road : Roads()) {
    road.take(c);
    EXPECT_EQ(c.Texts(node), named) << road.name;
  }
  // Reset in the dialog gives the defaults back, for good.
  ActivateAxisTextDialog(dialog, c.w.axisTexts);
  ResetAxisTextDialog(dialog, c.w.axisTexts, c.w.m);
  AcceptAxisTextDialog(dialog, c.w.axisTexts, c.w.m);
  c.Texts(node);
  EXPECT_EQ(c.logic.Drawn.XText, "Corrected Flow");
}

}  // namespace
}  // namespace cambrel
