#include "model/MapDataReader.h"

#include <cmath>
#include <memory>
#include <vector>

#include "model/MeasuredReadRules.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/ReaderText.h"
#include "model/TextFile.h"
#include "model/TextUtils.h"
#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

// Everything a read may change in the model besides the file bookkeeping. The
// parser fills a copy of these, which the model takes only when the read
// succeeds: a failed read leaves the model as it was, and neither copy is one
// of the whole model.
struct ReadFields {
  // The target's speed lines: measured or grid arrays.
  std::uint8_t LineCount = 0;
  NumberofPoints Points{}, SurgeIndex{};
  Parameter_Values Speeds{};
  TMapMatrix Flow{}, Efficiency{}, PressureRatio{}, PressureRatio2{}, Efficiency2{}, BypassRatio{};
  // The model's fields of the same names.
  std::string MapTitle;
  std::uint8_t MapTypeIndicator = 0;
  bool SecondaryDataPresent = false, PropellerMap = false, RelativizedMap = false, CoreEffFirstActivation = false;
  bool CoreEffTablePresent = false;
  double RefSpeed = 0, RefBeta = 0, RefMach = 0, RefFlowCoeff = 0, RefWorkCoeff = 0;
  True_or_false FileLineInterpolated{};
  Parameter_Values SurgePressureRatio{}, SurgeFlow{}, SurgeEfficiency{}, SurgePressureRatio2{}, SurgeEfficiency2{},
      SurgePointPressureRatio{}, SurgePointFlow{};
  // Every cell of MeasuredBeta becomes 0.
  bool ClearMeasuredBeta = false;
};

// Calls pass(field, model's field) for every field of ReadFields.
template <class Pass>
void PairFields(ReadFields& r, MapModel& m, MapDataTarget target, Pass pass) {
  const bool measured = target == MapDataTarget::Measured;
  pass(r.LineCount, measured ? m.FileLineCount : m.NumSpeedLines);
  pass(r.Points, measured ? m.PointsPerSpeedLine : m.GridPointsPerLine);
  pass(r.SurgeIndex, measured ? m.SurgePointIndex : m.GridSurgePointIndex);
  pass(r.Speeds, measured ? m.FileSpeedValues : m.GridSpeedValues);
  pass(r.Flow, measured ? m.MeasuredMassFlow : m.GridMassFlow);
  pass(r.Efficiency, measured ? m.MeasuredEfficiency : m.GridEfficiency);
  pass(r.PressureRatio, measured ? m.MeasuredPressureRatio : m.GridPressureRatio);
  pass(r.PressureRatio2, measured ? m.MeasuredPressureRatio2 : m.GridPressureRatio2);
  pass(r.Efficiency2, measured ? m.MeasuredEfficiency2 : m.GridEfficiency2);
  pass(r.BypassRatio, measured ? m.MeasuredBypassRatio : m.GridBypassRatio);
  pass(r.MapTitle, m.MapTitle);
  pass(r.MapTypeIndicator, m.MapTypeIndicator);
  pass(r.SecondaryDataPresent, m.SecondaryDataPresent);
  pass(r.PropellerMap, m.PropellerMap);
  pass(r.RelativizedMap, m.RelativizedMap);
  pass(r.CoreEffFirstActivation, m.CoreEffFirstActivation);
  pass(r.CoreEffTablePresent, m.CoreEffTablePresent);
  pass(r.RefSpeed, m.RefSpeed);
  pass(r.RefBeta, m.RefBeta);
  pass(r.RefMach, m.RefMach);
  pass(r.RefFlowCoeff, m.RefFlowCoeff);
  pass(r.RefWorkCoeff, m.RefWorkCoeff);
  pass(r.FileLineInterpolated, m.FileLineInterpolated);
  pass(r.SurgePressureRatio, m.SurgePressureRatio);
  pass(r.SurgeFlow, m.SurgeFlow);
  pass(r.SurgeEfficiency, m.SurgeEfficiency);
  pass(r.SurgePressureRatio2, m.SurgePressureRatio2);
  pass(r.SurgeEfficiency2, m.SurgeEfficiency2);
  pass(r.SurgePointPressureRatio, m.SurgePointPressureRatio);
  pass(r.SurgePointFlow, m.SurgePointFlow);
}

bool ParseByte(std::string_view token, int& value) {
  long long v = 0;
  if (!ParseInteger(token, v) || v < 0 || v > 255) return false;
  value = static_cast<int>(v);
  return true;
}

// Reads one file into the fields of a read; the model gives the settings and
// the gas. The caller commits the fields when the read succeeds.
class MapDataParser {
 public:
  MapDataParser(const MapModel& m, ReadFields& fields, Prompter& prompts, const TextLines& lines, MapDataTarget target)
      : m_(m), t_(fields), prompts_(prompts), lines_(lines), target_(target), smooth_(m.SmoothDataMode),
        last_(static_cast<int>(lines.size()) - 1) {}

  // The error code; the result's other fields are filled as far as read.
  std::int32_t Read(MapFileReadResult& result);

 private:
  void Next() {
    if (!NextNonBlankLine(lines_, index_, line_)) throw ReadFailure{};
  }
  bool OnLastLine() const { return index_ >= last_; }
  std::int32_t LineNumber() const { return index_ + 1; }
  std::string Speed(int l) const { return FormatGeneral(t_.Speeds[l], 5, m_.DecimalSeparator); }
  // The next token of line_ as a number; false when there is none or it is not one.
  bool NumberToken(int& pos, double& value, std::string_view* token = nullptr) const;
  std::int32_t Fail(const std::string& message, std::int32_t code) {
    prompts_.Message(message);
    return code;
  }

  bool CheckTypeCode(int code, bool& ignoreChosen);
  std::int32_t ReadCountLine(int& count, bool& relativized);
  std::int32_t ReadSpeedLine(int l, int count);
  void CheckDuplicateSpeeds(int count, std::int32_t& error);
  std::int32_t ReadSurgeSection(int count, std::vector<int>& surgeLineIndex);
  std::int32_t AddSurgePoints(int count, const std::vector<int>& surgeLineIndex);

  const MapModel& m_;
  ReadFields& t_;
  Prompter& prompts_;
  const TextLines& lines_;
  MapDataTarget target_;
  bool smooth_;
  int last_;
  int index_ = -1;
  std::string_view line_;  // a view into lines_
  int mapType_ = 0;
};

// The token's separator stays as it stands: ParseSingle reads a point or a
// comma alike.
bool MapDataParser::NumberToken(int& pos, double& value, std::string_view* token) const {
  std::string_view text;
  bool ok = NextUsualSingleToken(line_, pos, text, value) ||
            (NextTokenView(line_, pos, text) && ParseSingle(text, value));
  if (token) *token = text;
  return ok;
}

// The type-code boxes; false when the code ends the read.
bool MapDataParser::CheckTypeCode(int code, bool& ignoreChosen) {
  const std::string actual = "\rActual Maptype indicator = " + std::to_string(code);
  if (smooth_) {
    if (m_.AutoStartFile) t_.SecondaryDataPresent = code == 12 || code == 13;
    if (t_.SecondaryDataPresent && code != 12 && code != 13) {
      prompts_.Message("Maptype indicator error:\rExpected Maptype indicator 12 or 13" + actual, MessageKind::Information);
      return false;
    }
    if (!t_.SecondaryDataPresent && code != 2 && code != 3 && code != 21 && code != 23 && code != 33) {
      prompts_.Message("Maptype indicator error:\rExpected Maptype indicator 2, 3, 21 or 23" + actual,
                       MessageKind::Information);
      return false;
    }
    return true;
  }
  t_.SecondaryDataPresent = code == 11;
  if (code != 1 && code != 11 && code != 21) {
    Answer a = prompts_.Ask("Maptype indicator error:\rExpected Maptype indicator 1, 11 or 21" + actual,
                            Buttons::AbortIgnore, MessageKind::Information);
    if (a != Answer::Ignore) return false;
    ignoreChosen = true;
  }
  return true;
}

std::int32_t MapDataParser::ReadCountLine(int& count, bool& relativized) {
  int pos = 1;
  std::string token;
  NextToken(line_, pos, token, m_.DecimalSeparator);
  // Smooth lines without a line are no map (measured data may get their
  // lines in the data editor).
  if (!ParseByte(token, count) || (smooth_ && count == 0))
    return Fail(token + " is not a valid input for the number of speed lines.\rCheck the second line of your file.",
                LineNumber());
  if (count > MaxLines)
    return Fail("In the file the number of speed lines was read as " + token +
                    "\rThis program allows for a maximum of 60\rCheck the second line of your file.",
                LineNumber());
  relativized = UpperAscii(line_).find("NON-RELATIVIZED") == std::string::npos;
  return 0;
}

std::int32_t MapDataParser::ReadSpeedLine(int l, int count) {
  if (OnLastLine())
    return Fail("Unexpected end of file after reading " + std::to_string(l - 1) +
                    " speed lines.\rThe file header says there are " + std::to_string(count) + " speed lines",
                static_cast<std::int32_t>(lines_.size()) + 1);
  Next();
  int pos = 1;
  double speed = 0;
  if (!NumberToken(pos, speed)) return Fail("Speed value format error for speed line number " + std::to_string(l), LineNumber());
  t_.Speeds[l] = static_cast<float>(speed);
  std::string_view token;
  int points = 0, surgeIndex = 0;
  NextTokenView(line_, pos, token);
  if (!ParseByte(token, points)) return Fail("Number of points format error for speed " + Speed(l), LineNumber());
  t_.Points[l] = static_cast<std::uint8_t>(points);
  NextTokenView(line_, pos, token);
  // A surge point beyond the line's points would point at no point at all.
  if (!ParseByte(token, surgeIndex) || surgeIndex > points)
    return Fail("Surge point format error for speed " + Speed(l), LineNumber());
  t_.SurgeIndex[l] = static_cast<std::uint8_t>(surgeIndex);
  t_.FileLineInterpolated[l] = line_.find("interpolated") != std::string::npos;

  for (int p = 1; p <= points; ++p) {
    auto pointError = [&](const char* quantity) {
      return Fail(quantity + Speed(l) + "Point number " + std::to_string(p), LineNumber());
    };
    if (OnLastLine())
      return Fail("Unexpected end of file while reading data for speed " + Speed(l),
                  static_cast<std::int32_t>(lines_.size()) + 1);
    Next();
    if (OnLastLine() && p < points) return Fail("Unexpected end of file while reading data for speed " + Speed(l), LineNumber());
    TrimTrailingBlanks(line_);
    // The matrices hold 60 points a line.
    if (p > MaxPoints) return pointError("Pressure ratio format error for speed ");

    pos = 1;
    double value = 0;
    if (!NumberToken(pos, value)) return pointError("Pressure ratio format error for speed ");
    // Propeller measured data hold 200 (PR^GasExponent - 1).
    if (mapType_ == 21) {
      value = PropellerPressureRatioOfColumn(m_, value);
      if (!std::isfinite(static_cast<float>(value))) return pointError("Pressure ratio format error for speed ");
    }
    t_.PressureRatio[l][p] = static_cast<float>(RaisedPressureRatio(value));

    if (!NumberToken(pos, value)) return pointError("Mass Flow format error for speed ");
    t_.Flow[l][p] = static_cast<float>(value);

    std::string_view token;
    bool ok = NumberToken(pos, value, &token);
    if (token == "*") {
      value = MissingEfficiency;
      ok = true;
    }
    if (!ok) return pointError("Efficiency format error for speed ");
    t_.Efficiency[l][p] = static_cast<float>(value);

    if (t_.SecondaryDataPresent) {
      if (!NumberToken(pos, value)) return pointError("Second Pressure Ratio format error for speed ");
      t_.PressureRatio2[l][p] = static_cast<float>(RaisedPressureRatio(value));
      if (!NumberToken(pos, value)) return pointError("Second Efficiency format error for speed ");
      t_.Efficiency2[l][p] = static_cast<float>(value);
      if (pos <= static_cast<int>(line_.size())) {
        if (!NumberToken(pos, value)) return pointError("Bypass Ratio format error for speed ");
        t_.BypassRatio[l][p] = static_cast<float>(value);
      }
    } else if (mapType_ == 33) {
      if (!NumberToken(pos, value)) return pointError("Second Efficiency format error for speed ");
      t_.Efficiency2[l][p] = static_cast<float>(value);
    }
  }
  return 0;
}

void MapDataParser::CheckDuplicateSpeeds(int count, std::int32_t& error) {
  if (!HasDuplicateSpeeds(t_.Speeds, count)) return;
  error = ReadDuplicateSpeed;
  prompts_.Message("Error:\rThe same speed value exists at least twice");
}

// 0 when a complete section was read, 1 when there is none, otherwise the
// number of the faulty line. An error here never fails the read.
std::int32_t MapDataParser::ReadSurgeSection(int count, std::vector<int>& surgeLineIndex) {
  for (int l = 1; l <= MaxLines; ++l) t_.SurgePressureRatio[l] = -1;
  t_.ClearMeasuredBeta = true;
  if (OnLastLine()) return 1;
  Next();
  if (OnLastLine() || UpperAscii(line_).find("SURGE") == std::string::npos) return 1;

  for (int l = 1; l <= count; ++l) {
    Next();
    if (l < count && OnLastLine())
      return Fail("Unexpected end of file while reading surge line data for speed " + Speed(l), LineNumber());
    surgeLineIndex[l] = index_;
    TrimTrailingBlanks(line_);
    int pos = 1;
    std::string_view skipped;
    NextTokenView(line_, pos, skipped);
    struct Column {
      Parameter_Values* target;
      const char* message;
    };
    const Column columns[] = {
        {&t_.SurgePressureRatio, "Surge point pressure ratio format error for speed "},
        {&t_.SurgeFlow, "Surge point mass flow format error for speed "},
        {&t_.SurgeEfficiency, "Surge point efficiency format error for speed "},
        {&t_.SurgePressureRatio2, "Surge point second pressure ratio format error for speed "},
        {&t_.SurgeEfficiency2, "Surge point second efficiency format error for speed "}};
    const int columnCount = t_.SecondaryDataPresent ? 5 : 3;
    for (int c = 0; c < columnCount; ++c) {
      double value = 0;
      if (!NumberToken(pos, value)) return Fail(columns[c].message + Speed(l), LineNumber());
      // Its pressure ratios follow the point lines' rule: the surge point
      // may become a point of the line.
      if (c == 0 || c == 3) value = RaisedPressureRatio(value);
      (*columns[c].target)[l] = static_cast<float>(value);
    }
  }
  return 0;
}

// A smooth-line file read as measured data: each line gets its surge-line
// point as an extra last point, which becomes its surge point.
std::int32_t MapDataParser::AddSurgePoints(int count, const std::vector<int>& surgeLineIndex) {
  for (int l = 1; l <= count; ++l) {
    const int p = t_.Points[l] + 1;
    if (p > MaxPoints)
      return Fail("Pressure ratio format error for speed " + Speed(l) + "Point number " + std::to_string(p),
                  surgeLineIndex[l] + 1);
    t_.Points[l] = static_cast<std::uint8_t>(p);
    t_.SurgeIndex[l] = static_cast<std::uint8_t>(p);
    t_.PressureRatio[l][p] = t_.SurgePressureRatio[l];
    t_.Flow[l][p] = t_.SurgeFlow[l];
    t_.Efficiency[l][p] = t_.SurgeEfficiency[l];
    if (t_.SecondaryDataPresent) {
      t_.PressureRatio2[l][p] = t_.SurgePressureRatio2[l];
      t_.Efficiency2[l][p] = t_.SurgeEfficiency2[l];
      t_.BypassRatio[l][p] = t_.BypassRatio[l][p - 1];
    }
  }
  return 0;
}

std::int32_t MapDataParser::Read(MapFileReadResult& result) {
  Next();  // no line at all: a general failure
  if (OnLastLine()) return Fail("File is empty", ReadEmptyFile);

  // Type line: a code of one or two characters, then the title.
  const std::size_t first = line_.find_first_not_of(' ');
  std::size_t codeLength = first + 1 < line_.size() && line_[first + 1] != ' ' ? 2 : 1;
  int code = 0;
  std::int32_t error = 0;
  if (!ParseByte(line_.substr(first, codeLength), code)) {
    // The checks still run on the code that stood there before.
    code = target_ == MapDataTarget::Measured ? t_.MapTypeIndicator : 0;
    error = LineNumber();
  }
  bool ignoreChosen = false;
  if (!CheckTypeCode(code, ignoreChosen)) error = LineNumber();
  if (error != 0) return error;

  mapType_ = code;
  result.MapType = static_cast<std::uint8_t>(code);
  if (target_ == MapDataTarget::Measured) t_.MapTypeIndicator = result.MapType;
  t_.PropellerMap = code == 21 || code == 23;
  if (t_.MapTitle.empty()) t_.MapTitle = TitleAfterCode(std::string_view(line_).substr(first + codeLength));
  t_.CoreEffFirstActivation = code != 33;
  // The smooth lines of a map type 33 carry the core efficiency: the map
  // keeps its table when it is saved or written as tables again.
  if (smooth_) t_.CoreEffTablePresent = code == 33;

  Next();
  if (line_.find("RefSpeed=") != std::string::npos) {
    t_.RefSpeed = ReadKeywordValue("RefSpeed", line_, m_.DecimalSeparator);
    t_.RefBeta = ReadKeywordValue("RefBeta", line_, m_.DecimalSeparator);
    Next();
    t_.RefMach = ReadKeywordValue("RefMach", line_, m_.DecimalSeparator);
    t_.RefFlowCoeff = ReadKeywordValue("RefPsi", line_, m_.DecimalSeparator);
    t_.RefWorkCoeff = ReadKeywordValue("RefPhi", line_, m_.DecimalSeparator);
    Next();
  }

  int count = 0;
  if ((error = ReadCountLine(count, result.Relativized)) != 0) return error;
  if (target_ == MapDataTarget::Measured) t_.RelativizedMap = result.Relativized;
  t_.LineCount = static_cast<std::uint8_t>(count);

  for (int l = 1; l <= count; ++l)
    if ((error = ReadSpeedLine(l, count)) != 0) return error;

  CheckDuplicateSpeeds(count, error);

  if (smooth_ || ignoreChosen) {
    std::vector<int> surgeLineIndex(MaxLines + 1, 0);
    const std::int32_t surge = ReadSurgeSection(count, surgeLineIndex);
    result.SurgeBlockRead = surge == 0;
    if (smooth_ && t_.PropellerMap) {
      const int nb = std::min<int>(m_.NumBetaLines, MaxPoints);
      for (int l = 1; l <= count; ++l) {
        t_.SurgeIndex[l] = static_cast<std::uint8_t>(nb);
        t_.SurgePointPressureRatio[l] = t_.PressureRatio[l][nb];
        t_.SurgePointFlow[l] = t_.Flow[l][nb];
      }
    }
    if (!smooth_ && surge == 0) {
      std::int32_t added = AddSurgePoints(count, surgeLineIndex);
      if (added != 0) return added;
    }
  }
  // Once every point is in, whatever kind of file brought it.
  if (error == 0 && target_ == MapDataTarget::Measured) RaiseSmallFlows(t_.Flow, t_.Points, count);
  return error;
}

}  // namespace

namespace {

// The lines in m.ErrorFileLines read as the file FileName.
MapFileReadResult ParseMapDataLines(const std::string& FileName, MapModel& m, Prompter& prompts,
                                    MapDataTarget target) {
  MapFileReadResult result;
  auto fields = std::make_unique<ReadFields>();
  PairFields(*fields, m, target, [](auto& field, const auto& model) { field = model; });
  // The parser reads the lines where the model keeps them for the editor.
  MapDataParser parser(m, *fields, prompts, m.ErrorFileLines, target);
  try {
    result.ErrorCode = parser.Read(result);
  } catch (const ReadFailure&) {
    prompts.Message("Error while reading " + FileName);
    result.ErrorCode = ReadUnexpectedFailure;
  }
  if (result.ErrorCode == ReadOk) {
    PairFields(*fields, m, target, [](auto& field, auto& model) { model = std::move(field); });
    if (fields->ClearMeasuredBeta)
      for (auto& row : m.MeasuredBeta) row.fill(0);
  }
  return result;
}

}  // namespace

MapFileReadResult ReadMapDataFile(const std::string& FileName, MapModel& m, Prompter& prompts, MapDataTarget target) {
  MapFileReadResult result;
  if (!ReadFileLines(FileName, m)) {
    prompts.Message("Can not open\r" + FileName);
    result.ErrorCode = ReadCannotOpen;
  } else {
    result = ParseMapDataLines(FileName, m, prompts, target);
  }
  m.LastErrorCode = result.ErrorCode;
  return result;
}

MapFileReadResult ReadMapDataLines(const std::vector<std::string>& lines, const std::string& name, MapModel& m,
                                   Prompter& prompts, MapDataTarget target) {
  m.LastFileName = name;
  m.ErrorFileLines = TextLines(lines);
  m.ErrorFileLines.ReplaceTabsByBlanks();
  const MapFileReadResult result = ParseMapDataLines(name, m, prompts, target);
  m.LastErrorCode = result.ErrorCode;
  return result;
}

MapFileReadResult ReadMapDataFile(const std::string& FileName, MapModel& m, Prompter& prompts) {
  return ReadMapDataFile(FileName, m, prompts, m.SmoothDataMode ? MapDataTarget::Grid : MapDataTarget::Measured);
}

}  // namespace cambrel
