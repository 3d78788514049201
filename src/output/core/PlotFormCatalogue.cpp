/*
 * Builds the catalogue of pictures for the loaded map and answers questions about a node, a type
 * or a caption. The tree is a flat list in which a folder is followed by its entries, and each
 * entry points back to its folder by index, so the order of the calls that add nodes fixes the
 * node numbers. A choice goes from node to type through PictureTypeOfNode, and from there to a
 * base type and a Mach-number flag through ChoosePicture.
 */
#include "output/core/PlotFormCatalogue.h"

#include <initializer_list>
#include <utility>

namespace cambrel {

namespace {

using Entry = std::pair<const char*, int>;

void AddFolder(PictureTree& tree, std::string caption, std::initializer_list<Entry> entries) {
  // The folder's own index, taken before it is added, becomes the parent of its entries.
  const int folder = static_cast<int>(tree.Nodes.size());
  tree.Nodes.push_back({std::move(caption), -1, -1});
  for (const Entry& e : entries) tree.Nodes.push_back({e.first, e.second, folder});
}

void AddEntries(PictureTree& tree, std::initializer_list<Entry> entries) {
  // Continues the folder added last: if the last node is an entry, its Parent leads there in one
  // step. A folder must already exist, or the entries get -1 as parent.
  int folder = static_cast<int>(tree.Nodes.size()) - 1;
  while (folder >= 0 && tree.Nodes[folder].Type >= 0) folder = tree.Nodes[folder].Parent;
  for (const Entry& e : entries) tree.Nodes.push_back({e.first, e.second, folder});
}

const char* SpeedFolderCaption(const MapModel& m) {
  if (!m.PropellerMap) return "Speed N";
  return m.AdvanceRatioLines ? "Adv Ratio" : "Pitch N";
}

}  // namespace

PictureTree BuildPictureTree(const MapModel& m) {
  PictureTree tree;
  // "\xB2" is the superscript two.
  AddFolder(tree, "Map",
            {{"with Eff Contours", 0},
             {"with H/N\xB2 Contours", 1},
             {"with Exit Corr Flow Contours", 2},
             {"with Beta Lines", 3},
             {"with Eff, Mach No", 33}});
  AddFolder(tree, "Flow",
            {{"Flow = f(N)", 4},
             {"Mach No = f(N)", 34},
             {"Vax/N = f(N,His/N\xB2)", 24},
             {"Vax/N = f(N,H/N\xB2)", 25},
             {"Psi-Psi,min Loss=f(Phi-Phi,min Loss)", 23},
             {"(P/P-1)/Flow\xB2 = f(N/Vax)", 21},
             {"Trq/(P*Flow\xB2) = f(N/Vax)", 22},
             {"Exit Corr Flow = f(Flow)", 13},
             {"Exit Corr Flow = f(P/P)", 14}});
  // A type may stand in several folders, as 23 does here, under "Flow" and under the speed folder.
  // Only the node index tells which entry was chosen.
  AddFolder(tree, "Efficiency & Losses",
            {{"Efficiency = f(Flow)", 17},
             {"Efficiency = f(Mach No)", 35},
             {"Efficiency = f(P/P)", 18},
             {"Efficiency = f(Vax/N)", 15},
             {"Efficiency = f(H/N\xB2)", 16},
             {"Loss Characteristic 1", 7},
             {"Loss Characteristic 2", 8},
             {"Loss Characteristic 3", 23}});
  AddFolder(tree, "Spec. Work H",
            {{"H = f(N\xB2)", 5},
             {"H = f(Flow)", 19},
             {"H = f(Mach No)", 36},
             {"H = f(P/P)", 20},
             {"H/N\xB2 = f(Vax/N)", 11},
             {"His/N\xB2=f(Vax/N)", 12},
             {"H/(N*Flow) = f(N/Vax)", 27},
             {"His/(N*Flow) = f(N/Vax)", 26}});
  // The last caption lacks its closing bracket as the users know it.
  AddFolder(tree, SpeedFolderCaption(m),
            {{"H = f(N\xB2)", 5},
             {"P/P - 1 = f(N\xB2)", 6},
             {"H/N\xB2 = f(Vax/N)", 11},
             {"His/N\xB2=f(Vax/N)", 12},
             {"H/(N*Vax) = f(N/Vax)", 27},
             {"His/(N*Vax) = f(N/Vax)", 26},
             {"(P/P-1)/Flow\xB2 = f(N/Vax)", 21},
             {"Trq/(P*Flow\xB2) = f(N/Vax)", 22},
             {"Psi-Psi,min Loss=f(Phi-Phi,min Loss)", 23},
             {"Vax/N = f(N,His/N\xB2", 24},
             {"Vax/N = f(N,H/N\xB2)", 25}});
  AddFolder(tree, "Torque Trq",
            {{"Trq/[W1*sqrt(T1)]=f(W1*sqrt(T1)/P1)", 9},
             {"Trq/P1 = f(W1*sqrt(T1)/P1)", 10},
             {"Trq/(P1*Flow\xB2) = f(N/Vax)", 22}});
  if (!m.PropellerMap) {
    AddFolder(tree, "Backbone", {{"Loss & Loading", 28}, {"Vax/N", 29}});
    // Types 30 and 31 are used twice: for the map characteristica without secondary data, for the
    // bypass-ratio pictures with it. The two conditions exclude each other, so one tree never
    // holds both meanings. A fan without bypass ratio gets neither.
    if (!m.SecondaryDataPresent)
      AddEntries(tree, {{"Map Characteristica = f(Flow)", 30}, {"Map Characteristica = f(N)", 31}});
    if (m.SecondaryDataPresent && m.BypassRatioGiven)
      AddFolder(tree, "Bypass Ratio", {{"Press,sec/Press,prim = f(BPR)", 30}, {"Work,sec /Work,prim  = f(BPR)", 31}});
  }
  tree.PictureTypeOfNode.fill(-1);
  // The second bound keeps the copy inside the fixed array. The largest tree, a fan with bypass
  // ratio, has 56 nodes for the 71 slots, so a longer catalogue has to stay within
  // PictureNodeSlots.
  for (std::size_t k = 0; k < tree.Nodes.size() && k < tree.PictureTypeOfNode.size(); ++k)
    tree.PictureTypeOfNode[k] = tree.Nodes[k].Type;
  return tree;
}

int PictureTypeOfNode(const PictureTree& tree, int node) {
  // Tested against the slots, not the nodes: an index past the last node finds the -1 the array
  // was filled with.
  if (node < 0 || node >= PictureNodeSlots) return -1;
  return tree.PictureTypeOfNode[static_cast<std::size_t>(node)];
}

PictureChoice ChoosePicture(int type) {
  switch (type) {
    case 33:
      return {0, true};
    case 34:
      return {4, true};
    case 35:
      return {17, true};
    case 36:
      return {19, true};
    default:
      return {type, false};
  }
}

bool RelativizeAllowed(std::string_view caption) {
  // The caption decides, not the type: type 23 is allowed as "Loss Characteristic 3" but not as
  // "Psi-Psi,min Loss=f(Phi-Phi,min Loss)". Rewording a caption can therefore change the answer.
  for (std::string_view word : {"Efficiency", "Loss Characteristic", "with Eff Contours", "Trq"})
    if (caption.find(word) != std::string_view::npos) return true;
  return false;
}

}  // namespace cambrel
