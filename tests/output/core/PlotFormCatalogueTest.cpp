/*
 * Checks the catalogue of pictures offered for a map, without drawing any. BuildPictureTree turns
 * a map into a flat list of nodes in which a folder has a negative type and is followed by its
 * entries. An entry's type leads through ChoosePicture to the picture drawn and to whether it is
 * plotted over Mach number, while its caption alone decides whether relative values are allowed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "output/core/PlotFormCatalogue.h"
#include "tests/model/MapTestMaps.h"

namespace cambrel {
namespace {

// The folders in order with the number of their entries.
std::vector<std::pair<std::string, int>> Folders(const PictureTree& tree) {
  std::vector<std::pair<std::string, int>> out;
  for (const PictureTreeNode& n : tree.Nodes) {
    // A folder opens a new pair with count 0, and the entries after it raise the count of the last
    // pair. The list must begin with a folder, since back() on an empty vector is undefined.
    if (n.Type < 0)
      out.emplace_back(n.Caption, 0);
    else
      ++out.back().second;
  }
  return out;
}

using FolderList = std::vector<std::pair<std::string, int>>;

TEST(PlotFormCatalogue, FoldersAndEntriesFollowTheKindOfMap) {
  const FolderList common = {{"Map", 5}, {"Flow", 9}, {"Efficiency & Losses", 8}, {"Spec. Work H", 8}};
  auto with = [&](FolderList tail) {
    FolderList all = common;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  EXPECT_EQ(Folders(BuildPictureTree(*testmaps::CompressorTestMap())),
            with({{"Speed N", 11}, {"Torque Trq", 3}, {"Backbone", 4}}));
  EXPECT_EQ(Folders(BuildPictureTree(*testmaps::FanTestMap(true))),
            with({{"Speed N", 11}, {"Torque Trq", 3}, {"Backbone", 2}, {"Bypass Ratio", 2}}));
  EXPECT_EQ(Folders(BuildPictureTree(*testmaps::FanTestMap(false))),
            with({{"Speed N", 11}, {"Torque Trq", 3}, {"Backbone", 2}}));
  auto propeller = testmaps::PropellerTestMap();
  EXPECT_EQ(Folders(BuildPictureTree(*propeller)), with({{"Adv Ratio", 11}, {"Torque Trq", 3}}));
  // Only this flag changes. The tree is built anew from the same map, and the folder of 11 entries
  // gets another caption.
  propeller->AdvanceRatioLines = false;
  EXPECT_EQ(Folders(BuildPictureTree(*propeller)), with({{"Pitch N", 11}, {"Torque Trq", 3}}));
}

TEST(PlotFormCatalogue, EveryNodeHasItsTypeAndFoldersHaveNone) {
  auto m = testmaps::CompressorTestMap();
  const PictureTree tree = BuildPictureTree(*m);
  ASSERT_LE(tree.Nodes.size(), static_cast<std::size_t>(PictureNodeSlots));
  EXPECT_EQ(tree.Nodes[1].Caption, "with Eff Contours");
  // The folder "Map" is node 0 and its five entries are nodes 1 to 5, so node 5 is the last of
  // them: type 33, the Mach variant of type 0.
  EXPECT_EQ(PictureTypeOfNode(tree, 0), -1);
  EXPECT_EQ(PictureTypeOfNode(tree, 1), 0);
  EXPECT_EQ(PictureTypeOfNode(tree, 5), 33);
  // Indices outside the list, below 0 or from its size on, answer -1 just as a folder does.
  EXPECT_EQ(PictureTypeOfNode(tree, static_cast<int>(tree.Nodes.size())), -1);
  EXPECT_EQ(PictureTypeOfNode(tree, PictureNodeSlots), -1);
  EXPECT_EQ(PictureTypeOfNode(tree, -1), -1);
  for (std::size_t k = 0; k < tree.Nodes.size(); ++k) {
    EXPECT_EQ(PictureTypeOfNode(tree, static_cast<int>(k)), tree.Nodes[k].Type);
    if (tree.Nodes[k].Type >= 0) {
      EXPECT_EQ(tree.Nodes[static_cast<std::size_t>(tree.Nodes[k].Parent)].Type, -1);
    }
  }
  // Every type 0..31 and the Mach variants can be chosen.
  std::map<int, int> seen;
  // Folders are counted under -1, which the loop below does not ask for.
  for (const auto& n : tree.Nodes) ++seen[n.Type];
  for (int type = 0; type <= 36; ++type)
    if (type != 32) {
      EXPECT_GT(seen[type], 0) << type;
    }
}

TEST(PlotFormCatalogue, MachVariantsDrawTheirBaseTypeOverMach) {
  struct Case {
    int type, picture;
    bool overMach;
  };
  for (auto [type, picture, overMach] : {Case{33, 0, true}, Case{34, 4, true}, Case{35, 17, true}, Case{36, 19, true},
                                         Case{0, 0, false}, Case{17, 17, false}, Case{31, 31, false}}) {
    const PictureChoice c = ChoosePicture(type);
    EXPECT_EQ(c.CurrentPicture, picture) << type;
    EXPECT_EQ(c.PlotOverMachNumber, overMach) << type;
  }
}

TEST(PlotFormCatalogue, RelativizeFollowsTheCaptionNotTheType) {
  auto m = testmaps::CompressorTestMap();
  const PictureTree tree = BuildPictureTree(*m);
  std::map<std::string, bool> allowed;
  for (const auto& n : tree.Nodes) allowed[n.Caption] = RelativizeAllowed(n.Caption);
  EXPECT_TRUE(allowed["Loss Characteristic 3"]);
  // The same type 23 under "Flow".
  EXPECT_FALSE(allowed["Psi-Psi,min Loss=f(Phi-Phi,min Loss)"]);
  EXPECT_TRUE(allowed["with Eff Contours"]);
  EXPECT_FALSE(allowed["with Eff, Mach No"]);
  EXPECT_TRUE(allowed["Efficiency = f(Mach No)"]);
  EXPECT_TRUE(allowed["Trq/P1 = f(W1*sqrt(T1)/P1)"]);
  EXPECT_FALSE(allowed["Flow = f(N)"]);
  // The captions as users know them, the missing bracket too.
  EXPECT_EQ(allowed.count("Vax/N = f(N,His/N\xB2"), 1u);
}

}  // namespace
}  // namespace cambrel
