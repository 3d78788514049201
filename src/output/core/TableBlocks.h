#pragma once
// The building blocks of the table files: a table over speed lines and beta
// lines, the surge table, and the specific work and torque that the synthesis
// tables derive from pressure ratio and efficiency.
//
// Every number is a 13-character field of FormatNumber12 with the system's
// decimal separator as the file's decimal passes make it. A key or row value starts a text line that takes four
// more numbers; every further text line takes five.

#include <memory>
#include <string>
#include <vector>

#include "model/MapModel.h"
#include "model/WriteFault.h"
#include "output/core/DecimalPasses.h"

namespace cambrel {

// The rows of one table: the matrix row that each text row shows and the row
// value written in front of it.
struct TableRows {
  std::vector<int> Index;
  std::vector<double> Values;
};

// The speed lines flagged in selected, in line order, with their speed values.
TableRows SpeedLineRows(const MapModel& m, const True_or_false& selected);
// Every speed line.
True_or_false AllSpeedLines(const MapModel& m);

// Numbers as text lines of at most five fields.
void AppendNumberLines(std::vector<std::string>& lines, const std::vector<double>& numbers, char separator);

// The columns of the tables: the beta lines. The numbers are written with
// Separator, the system's separator as the decimal passes make it; the names
// with the passes' marks.
struct TableColumns {
  int Count = 0;
  const Parameter_Values* Values = nullptr;
  char Separator = '.';
  DecimalMarks Marks;
};
TableColumns BetaColumns(const MapModel& m, char systemSeparator, const DecimalMarks& marks = {});

// Name (+ " (Relativized)"), the key (rows + 1) + (columns + 1)/1000 with the
// column values, one row value and its values per row, a line holding " ".
// The first value that is not a finite number or is the missing-efficiency
// mark is returned, named by the table, its row and its column.
WriteFault WriteMapTable(std::vector<std::string>& lines, bool relativized, const std::string& name,
                   const TableRows& rows, const TMapMatrix& values, const TableColumns& columns);

// Name (+ " (Relativized)"), the key 2 + (k + 1)/1000 with the surge flows of
// the k selected lines, then 1.0 with their surge pressure ratios (pressureRatio
// set) or surge specific works; secondary chooses the secondary surge values.
// No blank line follows. The first value that cannot be written is returned.
// Name and numbers are written with the marks as BetaColumns does.
WriteFault WriteSurgeLineTable(const MapModel& m, std::vector<std::string>& lines, bool relativized,
                         const std::string& name, bool pressureRatio, bool secondary, const True_or_false& selected,
                         char systemSeparator, const DecimalMarks& marks = {});

// The reference works that relativized work values are divided by: of the
// reference point's pressure ratio with its (isentropic) efficiency, and with
// efficiency 1.
struct WorkDivisors {
  double Work = 1;
  double IsentropicWork = 1;
};
WorkDivisors TableWorkDivisors(const MapModel& m, bool relativized);

// Specific work at one point for the tables: from the absolute pressure ratio
// (at least 0.01) and efficiency, the isentropic work with efficiency 1; for
// relativized values the point is made absolute first and the work divided by
// the reference point's work of the same kind.
double TableSpecificWork(const MapModel& m, double pressureRatio, double efficiency, bool relativized,
                         bool isentropic, const WorkDivisors& divisors);

// The three work tables over the grid (secondary: from the secondary stream's
// pressure ratio and efficiency). Torque is work per speed value; 0 on a line
// of speed 0.
struct WorkTables {
  std::unique_ptr<TMapMatrix> Work = std::make_unique<TMapMatrix>();
  std::unique_ptr<TMapMatrix> IsentropicWork = std::make_unique<TMapMatrix>();
  std::unique_ptr<TMapMatrix> Torque = std::make_unique<TMapMatrix>();
};
void TableWorkMatrices(const MapModel& m, bool relativized, bool secondary, WorkTables& out);

}  // namespace cambrel
