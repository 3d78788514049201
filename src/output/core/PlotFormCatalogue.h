#pragma once
// The picture collection's catalogue: its folders and entries for the kind
// of map loaded, each entry naming a picture type, and the rules of a choice
// in it (the Mach-number variants, when values may be relativized).
// Captions are Windows-1252.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// Types of the Mach-number variants: they draw types 0, 4, 17 and 19 over
// Mach number.
inline constexpr int FirstMachVariant = 33, LastMachVariant = 36;
inline constexpr int PictureNodeSlots = 71;

struct PictureTreeNode {
  std::string Caption;
  int Type = -1;    // -1: a folder
  int Parent = -1;  // the folder's node; -1 for a folder
};

struct PictureTree {
  // In the order they were added: a node's index is its absolute index.
  std::vector<PictureTreeNode> Nodes;
  // The type of each node; -1 for folders and beyond the last node.
  std::array<int, PictureNodeSlots> PictureTypeOfNode{};
};

// The catalogue of this map: compressor, fan with or without bypass ratio,
// propeller with pitch or advance-ratio lines.
PictureTree BuildPictureTree(const MapModel& m);

// The type of a node; -1 for a folder or an index outside the tree.
int PictureTypeOfNode(const PictureTree& tree, int node);

// What choosing a type draws: the Mach-number variants draw their base type
// over Mach number, every other type over corrected flow.
struct PictureChoice {
  int CurrentPicture = 0;
  bool PlotOverMachNumber = false;
};
PictureChoice ChoosePicture(int type);

// Whether values may be relativized for the entry of this caption.
bool RelativizeAllowed(std::string_view caption);

}  // namespace cambrel
