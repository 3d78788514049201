/*
 * Turns the text lines of a table-format map into measured map data. A read copies the affected
 * model fields into a working set, lets one parser object fill it, and moves the set back into the
 * model when the return code is ReadOk. Inside the parser, control goes from the header to a loop
 * that finds a title, reads the table below it, checks its size and stores it, with one line index
 * handed from step to step. Missing tables are derived after that loop, because tables may come in
 * any order, and the measured-data rules run last. A problem ends the read as a nonzero code or as
 * a thrown ReadFailure, which becomes the unexpected-failure code.
 */
#include "model/TableMapReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/ReaderText.h"
#include "model/Rounding.h"
#include "model/TextUtils.h"
#include "model/Thermodynamics.h"

namespace cambrel {

int ClassifyTableTitle(std::string_view title) {
  // Every key word holds a letter other than E, which no line of numbers does:
  // the search for a title passes the rows of every table that is not read.
  auto wordLetter = [](char c) { return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && c != 'E' && c != 'e'; };
  if (std::none_of(title.begin(), title.end(), wordLetter)) return NoTable;
  const std::string t = UpperAscii(title);
  auto has = [&](const char* word) { return t.find(word) != std::string::npos; };
  const bool mass = has("MASS"), flow = has("FLOW"), efficiency = has("EFFICIENCY"), press = has("PRESS"),
             ratio = has("RATIO"), spec = has("SPEC"), work = has("WORK"), sec = has("SEC"), surge = has("SURGE"),
             bypass = has("BYPASS"), core = has("CORE");
  // The synthesis tables name their secondary surge work "Sec Surge Line H/T":
  // taken for a surge table, its works would overwrite the secondary surge
  // pressure ratios read just before.
  const bool surgeWork = work || has("H/T");
  // The order of the rules matters, since a later match replaces an earlier one. "Surge Pressure
  // Ratio vs Mass Flow" is first a mass flow table, then a pressure ratio table, and ends as
  // SurgeTable; "Core Efficiency" passes through EfficiencyTable to CoreEfficiencyTable.
  int kind = NoTable;
  if (mass && flow) kind = MassFlowTable;
  if (efficiency && !sec) kind = EfficiencyTable;
  if (press && ratio && !sec) kind = PressureRatioTable;
  if (spec && work && !sec) kind = SpecificWorkTable;
  if (efficiency && sec) kind = SecondEfficiencyTable;
  if (press && ratio && sec) kind = SecondPressureRatioTable;
  if (spec && work && sec) kind = SecondSpecificWorkTable;
  if (bypass) kind = BypassRatioTable;
  if (surge && !sec && !surgeWork) kind = SurgeTable;
  if (surge && sec && !surgeWork) kind = SecondSurgeTable;
  if (efficiency && core) kind = CoreEfficiencyTable;
  if (surge && surgeWork) kind = SurgeWorkTable;
  return kind;
}

namespace {

// Everything a read may change in the model: the parser fills a copy of these,
// which the model takes only when the read succeeds, so that a failed read
// leaves the model as it was and neither copy is one of the whole model.
// The names are the model's.
struct TableFields {
  std::string MapTitle;
  std::uint8_t MapTypeIndicator = 0, NumSpeedLines = 0;
  // RelativizedMap comes in with the model's value and decides how CompleteStream reads the cells;
  // the parser changes it in one case, a Reynolds line in place of the units line, which clears
  // it.
  bool UnitsSI = true, RelativizedMap = false, SecondaryDataPresent = false, SurgeLineGiven = false,
       SurgeTableGiven = false, CoreEffTablePresent = false, PropellerMap = false;
  NumberofPoints PointsPerSpeedLine{};
  Parameter_Values FileSpeedValues{}, SpeedValues{}, SurgePointFlow{}, SurgePointPressureRatio{},
      SurgePointPressureRatio2{};
  TMapMatrix MeasuredMassFlow{}, MeasuredEfficiency{}, MeasuredPressureRatio{}, MeasuredSpecificWork{},
      MeasuredEfficiency2{}, MeasuredPressureRatio2{}, MeasuredSpecificWork2{}, MeasuredBypassRatio{},
      MeasuredTorque{};
};

// Calls pass(field, model's field) for every field of TableFields.
template <class Fields, class Model, class Pass>
void PairFields(Fields& t, Model& m, Pass pass) {
  // The same list serves both directions: the copy from the model before parsing and the move back
  // after success. A field of TableFields missing here would start from its default instead of the
  // model's value, and what the parser put in it would be lost.
  pass(t.MapTitle, m.MapTitle);
  pass(t.MapTypeIndicator, m.MapTypeIndicator);
  pass(t.NumSpeedLines, m.NumSpeedLines);
  pass(t.UnitsSI, m.UnitsSI);
  pass(t.RelativizedMap, m.RelativizedMap);
  pass(t.SecondaryDataPresent, m.SecondaryDataPresent);
  pass(t.SurgeLineGiven, m.SurgeLineGiven);
  pass(t.SurgeTableGiven, m.SurgeTableGiven);
  pass(t.CoreEffTablePresent, m.CoreEffTablePresent);
  pass(t.PropellerMap, m.PropellerMap);
  pass(t.PointsPerSpeedLine, m.PointsPerSpeedLine);
  pass(t.FileSpeedValues, m.FileSpeedValues);
  pass(t.SpeedValues, m.SpeedValues);
  pass(t.SurgePointFlow, m.SurgePointFlow);
  pass(t.SurgePointPressureRatio, m.SurgePointPressureRatio);
  pass(t.SurgePointPressureRatio2, m.SurgePointPressureRatio2);
  pass(t.MeasuredMassFlow, m.MeasuredMassFlow);
  pass(t.MeasuredEfficiency, m.MeasuredEfficiency);
  pass(t.MeasuredPressureRatio, m.MeasuredPressureRatio);
  pass(t.MeasuredSpecificWork, m.MeasuredSpecificWork);
  pass(t.MeasuredEfficiency2, m.MeasuredEfficiency2);
  pass(t.MeasuredPressureRatio2, m.MeasuredPressureRatio2);
  pass(t.MeasuredSpecificWork2, m.MeasuredSpecificWork2);
  pass(t.MeasuredBypassRatio, m.MeasuredBypassRatio);
  pass(t.MeasuredTorque, m.MeasuredTorque);
}

// One table as it stands in the file, with rows and columns counted from 1. Read reuses a single
// object for all tables, so cells outside 1..R and 1..C may still hold values of an earlier,
// larger table and must not be used.
struct Table {
  int Kind = NoTable;
  std::string Title;
  int KeyLine = 0;  // 0-based
  int R = 0, C = 0;
  Parameter_Values Args{};
  Parameter_Values Params{};
  TMapMatrix W{};
};

bool HasApostrophe(std::string_view line) { return line.find('\'') != std::string_view::npos; }

// A key line and its argument lines end at "/"; what follows is a comment.
std::string_view CutAtSlash(std::string_view line) {
  // Without a slash, find gives npos and substr keeps the whole line. The trailing blanks have to
  // go because ReadArguments compares its position with the line's length to detect a sixth
  // number.
  std::string_view cut = line.substr(0, line.find('/'));
  TrimTrailingBlanks(cut);
  return cut;
}

// The next token of line as a single-precision number; token gives it as the
// messages quote it (with the model's decimal separator).
bool NextSingle(std::string_view line, int& pos, std::string& token, char separator, double& value) {
  // The quick path handles numbers in the usual form; whatever it declines goes through the
  // general tokenizer, which also knows the decimal separator. After a failure there, token is
  // what the caller quotes in its message.
  std::string_view usual;
  if (NextUsualSingleToken(line, pos, usual, value)) {
    token.assign(usual);
    return true;
  }
  return NextToken(line, pos, token, separator) && ParseSingle(token, value);
}

// Holds the state of a single read: which kinds were found, the common table size and the length
// of the surge table all start empty, so a second read needs a new object. It writes to the
// TableFields alone; the model is const here, and the lines must outlive the parser because it
// keeps a reference to them.
class TableMapParser {
 public:
  TableMapParser(const MapModel& m, TableFields& fields, Prompter& prompts, const TextLines& lines)
      : m_(m), t_(fields), prompts_(prompts), lines_(lines), last_(static_cast<int>(lines.size()) - 1) {}

  std::int32_t Read();

 private:
  // Shows the message and hands the code back, so that a caller can report and leave in one return
  // statement.
  std::int32_t Fail(const std::string& message, std::int32_t code) {
    prompts_.Message(message);
    return code;
  }
  std::int32_t FormatError(const char* what, const std::string& token, int index) {
    // index counts from 0, while the returned line number counts from 1.
    return Fail(std::string(what) + "\"" + token + "\"", index + 1);
  }
  std::int32_t ReadHeader(int& index);
  std::int32_t ReadTable(int& index, Table& table);
  std::int32_t ReadArguments(int& index, Table& table);
  std::int32_t ReadRows(int& index, Table& table);
  std::int32_t CheckSameSize(const Table& table);
  void Store(const Table& table);
  std::int32_t CompletePrimary(int points);
  std::int32_t CompleteSecondary(int points);
  std::int32_t ApplyMeasuredRules();

  const MapModel& m_;  // the settings and the gas
  TableFields& t_;
  Prompter& prompts_;
  const TextLines& lines_;
  int last_;
  // Indexed by table kind, 1 to 11; slot 0 stays unused, and SurgeWorkTable (99) lies outside,
  // which is why Store tests the range first.
  std::array<bool, 12> found_{};
  // 0 means that no matrix table has been read yet; a real table cannot have 0 rows, as ReadTable
  // refuses such a key.
  int matrixR_ = 0, matrixC_ = 0;  // size of the first matrix table
  int flowC_ = 0;
  int surgeLength_ = 0;
};

// Leaves index on the units line, or one line before it when that line is a Reynolds line. Returns
// 0 or an error code, and throws when no units line follows the indicator.
std::int32_t TableMapParser::ReadHeader(int& index) {
  t_.MapTitle.clear();
  std::string_view line;
  index = -1;
  if (!NextNonBlankLine(lines_, index, line)) throw ReadFailure{};
  if (index == last_) return Fail("File is empty", ReadEmptyFile);

  int indicator = -1;
  // The last line is not tried as an indicator, because a units line has to follow it. Blank lines
  // must be skipped before the comparison: find_first_not_of would give npos for them, and compare
  // throws on such a position.
  for (int i = index; i < last_ && indicator < 0; ++i) {
    const std::string_view l = lines_[i];
    if (IsBlankLine(l)) continue;
    if (l.compare(l.find_first_not_of(' '), 2, "99") == 0) indicator = i;
  }
  if (indicator < 0) return Fail("File does not contain the correct map type indicator", ReadEmptyFile);
  const std::string_view l = lines_[indicator];
  // A provisional value; Read replaces it with 11 or 1 once it knows whether the map has secondary
  // data.
  t_.MapTypeIndicator = 99;
  t_.MapTitle = TitleAfterCode(l.substr(l.find_first_not_of(' ') + 2));

  index = indicator;
  if (!NextNonBlankLine(lines_, index, line)) throw ReadFailure{};
  const std::string units = UpperAscii(line);
  // SI is the default: any units line without the word IMPERIAL, in upper or lower case, selects
  // it.
  t_.UnitsSI = units.find("IMPERIAL") == std::string::npos;
  if (units.find("REYNOLDS") != std::string::npos) {
    t_.UnitsSI = true;
    t_.RelativizedMap = false;
    // The Reynolds line is not consumed as a units line, so the position goes back by one and the
    // title search still passes over it.
    --index;
  }
  return 0;
}

// Searches for the next title from the line after index and reads that table whole, leaving index
// on its last line so that the next call continues behind it. A return of 0 with Kind NoTable
// means the lines are used up, which ends the loop in Read.
std::int32_t TableMapParser::ReadTable(int& index, Table& table) {
  table.Kind = NoTable;
  while (index < last_) {
    ++index;
    if (index >= 1 && !HasApostrophe(lines_[index])) {
      table.Kind = ClassifyTableTitle(lines_[index]);
      if (table.Kind != NoTable) break;
    }
  }
  if (table.Kind == NoTable) return 0;
  // Kept for the messages, since index moves on to the key and the rows.
  table.Title = std::string(lines_[index]);
  // A title without a table after it.
  if (index == last_) return FormatError("Table key number format error: ", "", index);

  do {
    if (++index > last_) throw ReadFailure{};
  } while (lines_[index].empty() || HasApostrophe(lines_[index]));
  // CheckSameSize runs after the rows are read, when index is already at the end of the table;
  // this remembers the line its error has to name.
  table.KeyLine = index;

  std::string token;
  int pos = 1;
  double key = 0;
  NextToken(lines_[index], pos, token, m_.DecimalSeparator);
  if (!ParseNumber(token, key)) return FormatError("Table key number format error: ", token, index);

  // K = (R + 1) + (C + 1)/1000; a key between 1 and 2 means one row.
  double k = key;
  // Keys 1.005 and 2.005 therefore both describe one row: the first becomes 2.005 here, and then
  // rows = 2 - 1 = 1. A key of exactly 1 is not shifted and fails the check below with 0 rows.
  if (k > 1 && k <= 2) k += 1;
  const long long rows = Trunc(k) - 1;
  if (rows < 1)
    return Fail("Table key error:\rSince any table must have at least 2 lines the table key must be greater than 2.\r"
                "However, the key read from file is " + token,
                index + 1);
  // For key 5.004, rows is 4 and the rest 0.004 * 1000 is about 4, so columns = 4 - 1 = 3. The
  // added 0.001 keeps Trunc from giving 3 when binary rounding leaves 3.9999999. A key without a
  // fraction gives -1, which the check below refuses.
  const long long columns = Trunc((k - static_cast<double>(rows) - 1) * 1000 + 0.001) - 1;
  const std::string keyText = "Table key = " + FormatGeneral(key, 5, m_.DecimalSeparator) + " which means that\r";
  // Both limits are tested before returning, so a key that breaks the two of them gets two
  // messages. Passing them also guarantees that the 1-based indices stay within MaxLines and
  // MaxPoints and that the counts fit the uint8_t fields.
  bool tooLarge = false;
  if (rows > MaxLines) {
    prompts_.Message(table.Title + "\r" + keyText + "the table contains " + std::to_string(rows) +
                     " parameter values.\rMax number allowed is 60");
    tooLarge = true;
  }
  if (columns > MaxPoints || columns < 0) {
    prompts_.Message(table.Title + "\r" + keyText + "table contains " + std::to_string(columns) +
                     " argument values.\rMax number allowed is 60");
    tooLarge = true;
  }
  if (tooLarge) return index + 1;
  table.R = static_cast<int>(rows);
  table.C = static_cast<int>(columns);

  if (std::int32_t error = ReadArguments(index, table)) return error;
  return ReadRows(index, table);
}

// Reads the C argument values, starting on the key's own line and going on to further lines as
// needed. index ends on the last line used, where ReadRows takes over.
std::int32_t TableMapParser::ReadArguments(int& index, Table& table) {
  std::string_view line = CutAtSlash(lines_[index]);
  std::string token;
  int pos = 1;
  NextToken(line, pos, token, m_.DecimalSeparator);  // the key
  // The key counts as the first of the five numbers, so with C = 6 the key line holds four
  // arguments and the next line the other two.
  int onLine = 1;
  for (int c = 1; c <= table.C; ++c) {
    if (onLine == 5) {
      // Checked when a further line is about to be read: text left behind the fifth number means
      // that the values would be assigned to the wrong columns from here on.
      if (pos <= static_cast<int>(line.size())) return Fail("Error:\rThere are more than five numbers on the line!", index + 1);
      if (++index > last_) throw ReadFailure{};
      line = CutAtSlash(lines_[index]);
      pos = 1;
      onLine = 0;
    }
    double value = 0;
    if (!NextSingle(line, pos, token, m_.DecimalSeparator, value)) return FormatError("number format error: ", token, index);
    table.Args[c] = static_cast<float>(value);
    ++onLine;
  }
  return 0;
}

// Every row must hold its C values: a row that ends early is an error, not a
// row of stale cells.
std::int32_t TableMapParser::ReadRows(int& index, Table& table) {
  std::string token;
  // The 1-based number of the line after the last one, reported when the rows stop before the
  // table is complete.
  const std::int32_t pastEnd = static_cast<std::int32_t>(lines_.size()) + 1;
  for (int r = 1; r <= table.R; ++r) {
    // Each row starts on a new line, whatever is left on the line before. Lines are taken as they
    // come here: blank lines and comment lines are not skipped between rows.
    if (++index > last_) return Fail("table parameter format error: \"\"", pastEnd);
    std::string_view line = lines_[index];
    int pos = 1;
    double value = 0;
    if (!NextSingle(line, pos, token, m_.DecimalSeparator, value))
      return FormatError("table parameter format error: ", token, index);
    table.Params[r] = static_cast<float>(value);
    // The parameter value counts as one of the five numbers, so with C = 6 a row takes two lines,
    // with four and two cells.
    int onLine = 1;
    for (int c = 1; c <= table.C; ++c) {
      if (onLine == 5) {
        if (++index > last_) return Fail("number format error: \"\"", pastEnd);
        line = lines_[index];
        pos = 1;
        onLine = 0;
      }
      std::string_view usual;
      if (!NextUsualSingleToken(line, pos, usual, value)) {
        // Keeps two failures apart: a cell that is missing is reported with empty quotes, one that
        // is no number is quoted as it stands.
        if (!NextToken(line, pos, token, m_.DecimalSeparator) || IsBlankLine(token))
          return FormatError("number format error: ", "", index);
        if (!ParseSingle(token, value)) return FormatError("number format error: ", token, index);
      }
      table.W[r][c] = static_cast<float>(value);
      ++onLine;
    }
  }
  return 0;
}

// The tables of one map lie on one grid of speed lines and points.
std::int32_t TableMapParser::CheckSameSize(const Table& table) {
  // Surge tables have their points in columns, one per speed line, and so a shape of their own;
  // their length is compared with the number of speed lines in Read.
  if (table.Kind == SurgeTable || table.Kind == SecondSurgeTable || table.Kind == SurgeWorkTable) return 0;
  if (matrixR_ == 0) {
    matrixR_ = table.R;
    matrixC_ = table.C;
    return 0;
  }
  if (table.R == matrixR_ && table.C == matrixC_) return 0;
  // Builds the key again from the sizes: 4 rows and 3 columns give 4 + 1 + 4/1000 = 5.004.
  std::string text = table.Title + "\rTable key = " + FormatGeneral(table.R + 1 + (table.C + 1) / 1000.0, 5, m_.DecimalSeparator) +
                     " which means that\r";
  if (table.R != matrixR_)
    text += "the table contains " + std::to_string(table.R) + " parameter values.\rThe first table contains " +
            std::to_string(matrixR_) + " parameter values.";
  else
    text += "table contains " + std::to_string(table.C) + " argument values.\rThe first table contains " +
            std::to_string(matrixC_) + " argument values.";
  // When rows and columns both differ, the message speaks of the rows alone.
  return Fail(text, table.KeyLine + 1);
}

// Copies the table into the fields its kind stands for. Must run after CheckSameSize, because the
// later loops use the size of the mass flow table for all matrices.
void TableMapParser::Store(const Table& table) {
  if (table.Kind >= 1 && table.Kind <= 11) found_[table.Kind] = true;
  TMapMatrix* target = nullptr;
  switch (table.Kind) {
    case MassFlowTable:
      t_.NumSpeedLines = static_cast<std::uint8_t>(table.R);
      // The column count of the mass flow table becomes the number of points for completing both
      // streams.
      flowC_ = table.C;
      for (int r = 1; r <= table.R; ++r) {
        t_.FileSpeedValues[r] = t_.SpeedValues[r] = table.Params[r];
        t_.PointsPerSpeedLine[r] = static_cast<std::uint8_t>(table.C);
      }
      target = &t_.MeasuredMassFlow;
      break;
    case EfficiencyTable: target = &t_.MeasuredEfficiency; break;
    case PressureRatioTable: target = &t_.MeasuredPressureRatio; break;
    case SpecificWorkTable: target = &t_.MeasuredSpecificWork; break;
    case SecondEfficiencyTable: target = &t_.MeasuredEfficiency2; break;
    case SecondPressureRatioTable: target = &t_.MeasuredPressureRatio2; break;
    case SecondSpecificWorkTable: target = &t_.MeasuredSpecificWork2; break;
    case BypassRatioTable: target = &t_.MeasuredBypassRatio; break;
    case CoreEfficiencyTable:
      target = &t_.MeasuredEfficiency2;
      t_.CoreEffTablePresent = true;
      break;
    case SurgeTable:
    case SecondSurgeTable:
      // The arguments are the flows and the first row holds the pressure ratios, one column per
      // speed line: key 2.005 gives one row with four surge points.
      for (int c = 1; c <= table.C; ++c) {
        t_.SurgePointFlow[c] = table.Args[c];
        (table.Kind == SurgeTable ? t_.SurgePointPressureRatio : t_.SurgePointPressureRatio2)[c] = table.W[1][c];
      }
      if (table.Kind == SurgeTable) t_.SurgeLineGiven = t_.SurgeTableGiven = true;
      surgeLength_ = table.C;
      return;
    case SurgeWorkTable:
      prompts_.Message("Sorry, surge line input with specific work is not possible.\rData will be ignored.");
      return;
    default: return;
  }
  // Relies on the numbering of TableKind, where the secondary tables and the bypass ratio are 5 to
  // 8. Core efficiency (11) lies outside this range and so does not mark the map as having
  // secondary data, although it is stored in MeasuredEfficiency2.
  if (table.Kind >= SecondEfficiencyTable && table.Kind <= BypassRatioTable) t_.SecondaryDataPresent = true;
  for (int r = 1; r <= table.R; ++r)
    for (int c = 1; c <= table.C; ++c) (*target)[r][c] = table.W[r][c];
}

// Completes one stream's missing efficiency or pressure-ratio table (and, for
// the primary stream, the specific work) from the other two.
struct StreamTables {
  TMapMatrix& Efficiency;
  TMapMatrix& PressureRatio;
  TMapMatrix& Work;
  bool hasEfficiency, hasPressureRatio, hasWork;
};

// m gives the reference point and the gas, t the tables read.
std::int32_t CompleteStream(const MapModel& m, TableFields& t, const StreamTables& s, int points, bool completeWork) {
  // At most one of the three tables can be missing. Each branch needs the other two as read and
  // returns ReadTableMissing otherwise, so a derived table is not used to derive another. For the
  // secondary stream completeWork is false, and a missing work table is then left as it is.
  const bool rel = t.RelativizedMap;
  const int lines = std::min<int>(t.NumSpeedLines, MaxLines);
  // Relative pressure ratios are scaled on the rise above 1: with a reference of 5, a relative 0.5
  // is (5 - 1) * 0.5 + 1 = 3, and the way back is (3 - 1) / (5 - 1) = 0.5.
  auto absolutePR = [&](double pr) { return rel ? (m.RefPressureRatio - 1) * pr + 1 : pr; };
  // The cell holds a float: a larger value is no number either.
  auto store = [](float& cell, double value) {
    // The exception ends the whole read, so one cell that does not fit a float, such as 1e39,
    // keeps the map from being taken.
    if (!std::isfinite(static_cast<float>(value))) throw ReadFailure{};
    cell = static_cast<float>(value);
  };
  if (!s.hasEfficiency) {
    if (!s.hasPressureRatio || !s.hasWork) return ReadTableMissing;
    for (int r = 1; r <= lines; ++r)
      for (int c = 1; c <= points; ++c) {
        double w = s.Work[r][c] * (rel ? m.RefWork : 1.0);
        // Keeps the division below away from zero. Small negative works also become +1e-4.
        if (std::fabs(w) < 1e-4) w = 1e-4;
        // The work at efficiency 1 divided by the actual work is the efficiency.
        double eff = WorkFromPressureRatio(m, absolutePR(s.PressureRatio[r][c]), 1.0) / w;
        store(s.Efficiency[r][c], rel ? eff / m.RefEfficiency : eff);
      }
  }
  if (!s.hasPressureRatio) {
    if (!s.hasEfficiency || !s.hasWork) return ReadTableMissing;
    for (int r = 1; r <= lines; ++r)
      for (int c = 1; c <= points; ++c) {
        double pr = PressureRatioFromWork(m, s.Efficiency[r][c] * (rel ? m.RefEfficiency : 1.0),
                                          s.Work[r][c] * (rel ? m.RefWork : 1.0));
        store(s.PressureRatio[r][c], rel ? (pr - 1) / (m.RefPressureRatio - 1) : pr);
      }
  }
  if (completeWork && !s.hasWork) {
    if (!s.hasEfficiency || !s.hasPressureRatio) return ReadTableMissing;
    for (int r = 1; r <= lines; ++r)
      for (int c = 1; c <= points; ++c) {
        double w = WorkFromPressureRatio(m, absolutePR(s.PressureRatio[r][c]),
                                         s.Efficiency[r][c] * (rel ? m.RefEfficiency : 1.0));
        store(s.Work[r][c], rel ? w / m.RefWork : w);
        // Uses the work as just stored in the cell, relative if the map is relative, and not the
        // double w. At speed 0 there is no quotient, and the torque cell keeps its value.
        if (t.SpeedValues[r] != 0) store(t.MeasuredTorque[r][c], s.Work[r][c] / t.SpeedValues[r]);
      }
  }
  return 0;
}

std::int32_t TableMapParser::CompletePrimary(int points) {
  return CompleteStream(m_, t_,
                        {t_.MeasuredEfficiency, t_.MeasuredPressureRatio, t_.MeasuredSpecificWork,
                         found_[EfficiencyTable], found_[PressureRatioTable], found_[SpecificWorkTable]},
                        points, true);
}

std::int32_t TableMapParser::CompleteSecondary(int points) {
  return CompleteStream(m_, t_,
                        {t_.MeasuredEfficiency2, t_.MeasuredPressureRatio2, t_.MeasuredSpecificWork2,
                         found_[SecondEfficiencyTable], found_[SecondPressureRatioTable], found_[SecondSpecificWorkTable]},
                        points, false);
}

// Runs the steps in their required order and returns the first nonzero code. Completion needs all
// tables read, and the measured rules need the completed matrices.
std::int32_t TableMapParser::Read() {
  int index = 0;
  if (std::int32_t error = ReadHeader(index)) return error;
  // The fields start as copies of the model's, so flags from the map before must be cleared; Store
  // sets them again for the tables it meets.
  t_.SecondaryDataPresent = t_.SurgeLineGiven = t_.CoreEffTablePresent = false;
  --index;  // the title search starts at the units line

  auto table = std::make_unique<Table>();
  for (;;) {
    if (std::int32_t error = ReadTable(index, *table)) return error;
    if (table->Kind == NoTable) break;
    if (std::int32_t error = CheckSameSize(*table)) return error;
    Store(*table);
  }

  // Without this table there is neither a number of speed lines nor a number of points for the
  // steps below.
  if (!found_[MassFlowTable]) return ReadTableMissing;
  if (std::int32_t error = CompletePrimary(flowC_)) return error;

  // Also true when no surge table was read: surgeLength_ is then 0 while a mass flow table has at
  // least one row. The flags are cleared without a message in that case. A wrong length does not
  // fail the read; the map is taken without its surge line.
  if (surgeLength_ != t_.NumSpeedLines) {
    if (surgeLength_ > 0)
      prompts_.Message(
          "Error:\rThe number of points in the surge line table is not\requal to the number of speed lines.\r"
          "The surge line will be ignored");
    t_.SurgeLineGiven = t_.SurgeTableGiven = false;
  }
  if (t_.SecondaryDataPresent)
    if (std::int32_t error = CompleteSecondary(flowC_)) return error;
  t_.MapTypeIndicator = t_.SecondaryDataPresent ? 11 : 1;
  // A compressor or fan map, whatever map was read before it.
  t_.PropellerMap = false;
  return ApplyMeasuredRules();
}

// What the measured-data reader makes of the same values.
std::int32_t TableMapParser::ApplyMeasuredRules() {
  // Runs after the tables are completed, so a derived work or efficiency comes from the pressure
  // ratios as the file gives them, before they are raised.
  const int lines = std::min<int>(t_.NumSpeedLines, MaxLines);
  if (HasDuplicateSpeeds(t_.FileSpeedValues, lines))
    return Fail("Error:\rThe same speed value exists at least twice", ReadDuplicateSpeed);
  // A relativized table's pressure ratios are raised once they are absolute
  // again: its 0 is a pressure ratio of 1.
  for (int r = 1; r <= lines && !t_.RelativizedMap; ++r)
    for (int c = 1; c <= std::min<int>(t_.PointsPerSpeedLine[r], MaxPoints); ++c) {
      t_.MeasuredPressureRatio[r][c] = static_cast<float>(RaisedPressureRatio(t_.MeasuredPressureRatio[r][c]));
      if (t_.SecondaryDataPresent)
        t_.MeasuredPressureRatio2[r][c] = static_cast<float>(RaisedPressureRatio(t_.MeasuredPressureRatio2[r][c]));
    }
  // Unlike the pressure ratios, the flows are raised in relativized maps too.
  RaiseSmallFlows(t_.MeasuredMassFlow, t_.PointsPerSpeedLine, lines);
  return 0;
}

}  // namespace

// Works on a copy of the fields and gives it to the model in one step at the end. An error code or
// a ReadFailure skips that step, and LastErrorCode is then the one member this function itself
// changes.
std::int32_t ReadTableFormatMap(const TextLines& Lines, MapModel& m, Prompter& prompts) {
  std::int32_t code = 0;
  auto fields = std::make_unique<TableFields>();
  // Starting from the model's values matters for what the file does not set, such as
  // RelativizedMap or the cells of tables that are absent.
  PairFields(*fields, m, [](auto& field, const auto& model) { field = model; });
  try {
    code = TableMapParser(m, *fields, prompts, Lines).Read();
  } catch (const ReadFailure&) {
    prompts.Message("Error while reading " + m.LastFileName);
    code = ReadUnexpectedFailure;
  }
  if (code == ReadOk) PairFields(*fields, m, [](auto& field, auto& model) { model = std::move(field); });
  m.LastErrorCode = code;
  return code;
}

// The temporary TextLines lives until the call has returned, which is as long as the parser refers
// to it.
std::int32_t ReadTableFormatMap(const std::vector<std::string>& Lines, MapModel& m, Prompter& prompts) {
  return ReadTableFormatMap(TextLines(Lines), m, prompts);
}

// Has to stay in step with CompleteStream, including its rounding to float; otherwise a point
// accepted here could make a later read throw.
bool DerivedWorkReadable(const MapModel& m, double pressureRatio, double efficiency, double speed) {
  // As CompleteStream stores them: the work a float, the torque that float
  // divided by the float speed.
  const auto work = static_cast<float>(WorkFromPressureRatio(m, pressureRatio, efficiency));
  if (!std::isfinite(work)) return false;
  const auto n = static_cast<float>(speed);
  // The speed is tested after rounding: 1e-50 becomes the float 0 and passes, just as
  // CompleteStream derives no torque for it. A tiny speed that is still nonzero can make the
  // quotient infinite, and the point is refused.
  return n == 0 || std::isfinite(work / n);
}

}  // namespace cambrel
