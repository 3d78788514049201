#pragma once
// What a table writer needs besides the map: one options struct, filled by the
// output window or by maptool, so that neither writer reads a window.

#include <cstddef>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/WriteFault.h"

namespace cambrel {

// The check mark of the output window's decimal-separator menu.
enum class DecimalChoice { Default, Point, Comma };

enum class TableOutputKind {
  Synthesis,  // SYN; propeller maps: the propeller synthesis tables
  CycleMap,   // the cycle program's MAP file; propeller maps: the resampled file
  Tecplot,    // TCP
  // TPW: FORTRAN DATA statements for straight, non-parallel beta limit lines,
  // taken through their intersection as the limit-line check stored it.
  FortranTables,
};

struct TableOutputOptions {
  TableOutputKind Kind = TableOutputKind::Synthesis;
  // The secondary file of a fan map's pair of cycle-program files.
  bool SecondTable = false;
  // The map has been made relative to the reference point for this output.
  bool Relativized = false;
  std::string Title;  // Windows-1252, written at full length
  TReynoldsCorrection Reynolds{};
  // The speed lines of the cycle-program map file; synthesis tables hold all.
  True_or_false OutputLine{};
  // Handed over with the tables; no file layout holds them.
  TTableNumbers TableNumbers{};
  char SystemSeparator = '.';  // of the system's number format
  DecimalChoice Choice = DecimalChoice::Default;
};

// The lines of one written file and which of them is the "99" title line,
// which no decimal pass touches.
struct TableFile {
  std::vector<std::string> Lines;
  std::size_t TitleLine = 0;
  // The first value that no reader would take back: the file is not saved.
  WriteFault Fault;
};

}  // namespace cambrel
