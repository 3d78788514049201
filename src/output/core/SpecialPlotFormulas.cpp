#include "output/core/SpecialPlotFormulas.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/NumberText.h"
#include "model/Numerics.h"

namespace cambrel {

namespace {

constexpr std::size_t MaxTextLength = 255;
constexpr int OperandSlots = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOperator(char c) { return c == '*' || c == '+' || c == '-' || c == '/' || c == '^'; }
bool IsDelimiter(char c) { return IsOperator(c) || c == '(' || c == ')'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Separator(const SpecialPlotFormulaState& state) { return state.DecimalSeparator == ',' ? ',' : '.'; }

// Text[i] directly follows a digit and an "E": the sign of an exponent (or any
// character there), part of a number rather than an operator.
bool InExponent(std::string_view text, std::size_t i) {
  return i >= 2 && (text[i - 1] == 'E' || text[i - 1] == 'e') && IsDigit(text[i - 2]);
}

bool IsOperatorAt(std::string_view text, std::size_t i) { return IsOperator(text[i]) && !InExponent(text, i); }

// A number in the system's format, held in single precision: the strict
// grammar of the number reader with the system's separator only.
bool FormulaNumber(std::string_view text, char separator, float& value) {
  if (text.empty() || text.find(separator == '.' ? ',' : '.') != std::string_view::npos ||
      text.find(' ') != std::string_view::npos)
    return false;
  double v = 0;
  if (!ParseSingle(text, v)) return false;
  value = static_cast<float>(v);
  return true;
}

// A value stays a value when it is finite in single precision.
bool ToSingle(double v, float& value) {
  value = static_cast<float>(v);
  return std::isfinite(value);
}

// An operator's value as it is written back: fixed, 18 significant digits,
// 18 decimals, of the exact single-precision value.
std::string OperatorValueText(float value, char separator) {
  return FormatFixed(static_cast<double>(value), 18, 18, separator);
}

// A group's value as it is written back: general, 6 significant digits, at
// least two exponent digits ("1E-07").
std::string GroupValueText(float value, char separator) {
  std::string t = FormatGeneral(static_cast<double>(value), 6, separator);
  const std::size_t e = t.find('E');
  if (e != std::string::npos) {
    const std::size_t digits = e + 1 + (e + 1 < t.size() && t[e + 1] == '-' ? 1 : 0);
    if (t.size() - digits < 2) t.insert(digits, 1, '0');
  }
  return t;
}

// An operand of a product, quotient or power: its number, else the variable
// of that name (unknown names give FormulaUnknownValue).
bool OperandValue(std::string_view text, const SpecialPlotFormulaState& state, float& value) {
  if (FormulaNumber(text, Separator(state), value)) return true;
  std::string name(text);
  PadRight(8, name);
  return ToSingle(FormulaVariableValue(state, name), value);
}

// The integer test of an exponent.
bool IsIntegral(double e) { return std::fabs(std::trunc(e) - e) < 1e-6; }

// The text after "^" of a group's exponent, its first character and the digits
// after it, is an even integer.
bool EvenExponentText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (std::size_t k = i; k < text.size(); ++k)
    if (!IsDigit(text[k])) return false;
  return (text.back() - '0') % 2 == 0;
}

// ReadFormulaToken, also giving the index at which the operand's text begins
// (npos when nothing but delimiters was left).
std::size_t ReadOperand(std::string_view text, int& position, operand& op, int& unknown,
                        const SpecialPlotFormulaState& state) {
  op = operand{};
  unknown = 0;
  std::size_t pos = static_cast<std::size_t>(position < 0 ? 0 : position);
  std::size_t start = std::string_view::npos;
  bool number = false;
  std::string raw;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (IsDelimiter(c)) {
      if (number && (raw.back() == 'E' || raw.back() == 'e')) {
        raw.push_back(c);
        continue;
      }
      if (!raw.empty()) break;
      continue;
    }
    if (raw.empty() && c == ' ') continue;
    if (raw.empty()) {
      // Decided by the operand's own first character, so that "(1e-5" and
      // "-1e-5" keep their exponent as "1e-5" does.
      start = pos - 1;
      number = IsDigit(c) || c == Separator(state);
    }
    raw.push_back(c);
  }
  position = static_cast<int>(pos);
  for (char c : raw)
    if (c != ' ') op.name.push_back(Upper(c));
  if (op.name.empty()) return std::string_view::npos;
  float value = 0;
  if (FormulaNumber(op.name, Separator(state), value)) return start;
  for (std::size_t k = 0; k < state.Variables.size(); ++k)
    if (MatchShortName(op.name, state.Variables[k])) {
      op.i_pos = static_cast<std::int8_t>(k + 1);
      return start;
    }
  unknown = 1;
  return start;
}

// The check's tests of the parentheses beyond their count: none closed before
// it opens, none without an operand inside, none side by side with an operand
// or another group. 0 when they pass.
int GroupCode(std::string_view text) {
  std::vector<bool> holdsOperand;  // one per open group
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      holdsOperand.push_back(false);
    } else if (c == ')') {
      if (holdsOperand.empty() || !holdsOperand.back()) return FormulaGroupOrder;
      holdsOperand.pop_back();
      if (!holdsOperand.empty()) holdsOperand.back() = true;
    } else if (!IsOperator(c) && !holdsOperand.empty()) {
      holdsOperand.back() = true;
    }
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(' && i > 0 && !IsOperator(text[i - 1]) && text[i - 1] != '(') return FormulaGroupBesideOperand;
    if (text[i] == ')' && i + 1 < text.size() && !IsOperator(text[i + 1]) && text[i + 1] != ')')
      return FormulaGroupBesideOperand;
  }
  return 0;
}

// The first eligible "*" or "/" at or after i (never the first character).
std::size_t NextProductOperator(std::string_view text, std::size_t i) {
  for (i = i < 1 ? 1 : i; i < text.size(); ++i)
    if ((text[i] == '*' || text[i] == '/') && !InExponent(text, i)) return i;
  return std::string_view::npos;
}

// Turns "+-" into "-" and "--" into "+", from the left.
void FoldSigns(std::string& text) {
  std::size_t i = 0;
  while (i + 1 < text.size()) {
    const char a = text[i], b = text[i + 1];
    if ((a == '+' || a == '-') && b == '-') {
      text.replace(i, 2, 1, a == '+' ? '-' : '+');
      continue;
    }
    ++i;
  }
}

}  // namespace

std::vector<std::string> SpecialPlotVariables(const TMeasuredMap& m) {
  std::vector<std::string> list = {"W       Mass Flow", "PqP     Pressure Ratio", "Eff     Efficiency",
                                   "H       Work",      "TqT     Temperature Ratio", "S       Speed",
                                   "V       Velocity",  "Mn      Mach No",           "b       Beta"};
  if (m.SecondaryDataPresent) {
    list.insert(list.end(), {"PqP2    Sec Press Ratio", "Eff2    Sec Efficiency", "H2      Sec Work",
                             "TqT2    Sec Temperature Ratio"});
    if (m.BypassRatioGiven)
      list.insert(list.end(), {"BPR     Bypass Ratio", "W1      Prim Mass Flow", "W2      Sec  Mass Flow"});
  }
  return list;
}

bool MatchShortName(std::string_view Name, std::string_view Entry) {
  std::string_view shortName = Entry.substr(0, 8);
  while (!shortName.empty() && shortName.back() == ' ') shortName.remove_suffix(1);
  if (shortName.size() != Name.size()) return false;
  for (std::size_t i = 0; i < Name.size(); ++i)
    if (Upper(shortName[i]) != Name[i]) return false;
  return true;
}

void PadRight(int Length, std::string& S) {
  if (static_cast<int>(S.size()) < Length) S.append(static_cast<std::size_t>(Length) - S.size(), ' ');
}

double VariableValueByIndex(const all_i_values& values, int Index) {
  return Index >= 1 && Index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(Index)] : 0.0;
}

double FormulaVariableValue(const SpecialPlotFormulaState& state, std::string_view Name) {
  for (std::size_t k = 0; k < state.Variables.size(); ++k) {
    std::string shortName = state.Variables[k].substr(0, 8);
    if (Name.size() > shortName.size()) continue;
    bool begins = true;
    for (std::size_t i = 0; i < Name.size() && begins; ++i) begins = Upper(shortName[i]) == Upper(Name[i]);
    if (begins) return VariableValueByIndex(state.i_value, static_cast<int>(k + 1));
  }
  return FormulaUnknownValue;
}

void ReadFormulaToken(std::string_view Text, int& Position, operand& Operand, int& Unknown,
                      const SpecialPlotFormulaState& state) {
  ReadOperand(Text, Position, Operand, Unknown, state);
}

void TokenizeFormula(int Formula, std::string& Text, std::string& BadName, int& Code,
                     const SpecialPlotFormulaState& state, all_cp_val& compiled) {
  Code = 0;
  BadName.clear();
  auto& slots = compiled[static_cast<std::size_t>(Formula - 1)];
  slots.fill(operand{});

  std::string normal;
  for (char c : Text)
    if (c != ' ') normal.push_back(c == '.' || c == ',' ? Separator(state) : c);
  Text = normal;

  if (Text.empty()) {
    Code = FormulaEmpty;
    return;
  }
  if (Text.size() > MaxTextLength) {
    Code = FormulaTooLong;
    return;
  }
  if (Text[0] == '^' || Text[0] == '*' || Text[0] == '/') {
    Code = FormulaStartsWithOperator;
    return;
  }
  for (std::size_t i = 0; i + 1 < Text.size(); ++i)
    if (IsOperator(Text[i]) && IsOperator(Text[i + 1])) {
      Code = FormulaOperatorPair;
      return;
    }
  if (Text.find("^(") != std::string::npos) {
    Code = FormulaPowerOfGroup;
    return;
  }
  if (std::count(Text.begin(), Text.end(), '(') != std::count(Text.begin(), Text.end(), ')')) {
    Code = FormulaParenthesesCount;
    return;
  }
  if (const int code = GroupCode(Text); code != 0) {
    Code = code;
    return;
  }

  int position = 0;
  for (int k = 0;; ++k) {
    operand op;
    int unknown = 0;
    ReadOperand(Text, position, op, unknown, state);
    // Delimiters left at the end ("(w)*", "((w))") are no further operand;
    // a formula of delimiters alone lacks its first one.
    if (op.name.empty()) {
      if (k == 0) Code = 1;
      return;
    }
    if (k == OperandSlots) {
      Code = FormulaTooManyOperands;
      return;
    }
    slots[static_cast<std::size_t>(k)] = op;
    if (unknown != 0) {
      Code = k + 1;
      BadName = op.name;
      return;
    }
  }
}

OperatorOutcome EvaluateOperators(int Operator, std::string& Text, const SpecialPlotFormulaState& state,
                                  std::size_t From, std::size_t* WrittenAt) {
  const char symbol = Operator == 1 ? '^' : Operator == 2 ? '*' : '/';
  std::size_t p = std::string::npos;
  for (std::size_t i = From < 1 ? 1 : From; i < Text.size(); ++i)
    if (Text[i] == symbol && !InExponent(Text, i)) {
      p = i;
      break;
    }
  if (p == std::string::npos || p + 1 == Text.size()) return OperatorOutcome::Unchanged;

  // Left operand back to the operator before it (index d, or none).
  std::size_t left = p;
  while (left > 0 && !IsOperatorAt(Text, left - 1)) --left;
  const bool hasPrefix = left > 0;
  const std::size_t d = left - (hasPrefix ? 1 : 0);  // index of that operator
  // Right operand, a "-" directly after the operator included.
  std::size_t end = p + 1;
  if (Text[end] == '-') ++end;
  while (end < Text.size() && !IsOperatorAt(Text, end)) ++end;

  const char separator = Separator(state);
  float a = 0, b = 0;
  if (!OperandValue(std::string_view(Text).substr(left, p - left), state, a) ||
      !OperandValue(std::string_view(Text).substr(p + 1, end - p - 1), state, b))
    return OperatorOutcome::Failed;
  double v = 0;
  if (Operator == 1)
    v = SafePower(a, b);
  else if (Operator == 2)
    v = static_cast<double>(a) * b;
  else
    v = b == 0 ? FormulaUnknownValue : static_cast<double>(a) / b;
  float value = 0;
  if (!ToSingle(v, value)) return OperatorOutcome::Failed;

  const char before = hasPrefix ? Text[d] : '\0';
  const std::string suffix = Text.substr(end);
  std::string written;
  std::size_t at = 0;
  if (Operator == 1 && IsIntegral(b) && std::fmod(std::trunc(b), 2.0) == 0 && hasPrefix && d == 0) {
    // "-3^2": the sign in front belongs to the base.
    written = '+' + OperatorValueText(value, separator) + suffix;
    at = 1;
  } else if (Operator != 1 && (before == '*' || before == '/' || before == '^')) {
    return OperatorOutcome::Unchanged;
  } else if (value < 0 && before == '+') {
    written = Text.substr(0, d) + OperatorValueText(value, separator) + suffix;
    at = d;
  } else if (value < 0 && before == '-') {
    written = Text.substr(0, d) + "+" + OperatorValueText(-value, separator) + suffix;
    at = d + 1;
  } else {
    written = Text.substr(0, left) + OperatorValueText(value, separator) + suffix;
    at = left;
  }
  if (written.size() > MaxTextLength) return OperatorOutcome::Failed;
  Text = std::move(written);
  if (WrittenAt) *WrittenAt = at;
  return OperatorOutcome::Rewritten;
}

bool EvaluateExpression(int Formula, std::string& Text, float& Result, const SpecialPlotFormulaState& state,
                        all_cp_val& compiled) {
  if (Text.size() > MaxTextLength) return false;
  if (FormulaNumber(Text, Separator(state), Result)) return true;
  FoldSigns(Text);

  // Powers from the left: each pass evaluates the first "^"; one that cannot
  // be evaluated would stay for ever, so it ends the evaluation.
  while (Text.find('^') != std::string::npos)
    if (EvaluateOperators(1, Text, state) != OperatorOutcome::Rewritten) return false;

  // Every product and quotient from the left; after a rewrite the scan goes on
  // at the written value, so that the next operator is not passed over.
  for (std::size_t i = NextProductOperator(Text, 1); i != std::string::npos;) {
    std::size_t at = i;
    const OperatorOutcome outcome = EvaluateOperators(Text[i] == '*' ? 2 : 3, Text, state, i, &at);
    if (outcome == OperatorOutcome::Failed) return false;
    i = NextProductOperator(Text, outcome == OperatorOutcome::Rewritten ? at : i + 1);
  }

  // The sum: the first operand with the sign in front of the text, each further
  // one with the "+" or "-" directly before it (an operand behind an operator
  // left unevaluated drops out).
  auto& slots = compiled[static_cast<std::size_t>(Formula - 1)];
  slots.fill(operand{});
  double sum = 0;
  int position = 0;
  int count = 0;
  for (;;) {
    operand op;
    int unknown = 0;
    const std::size_t start = ReadOperand(Text, position, op, unknown, state);
    if (op.name.empty()) break;
    if (count == OperandSlots) return false;
    slots[static_cast<std::size_t>(count++)] = op;
    float v = 0;
    if (op.i_pos == 0 && op.i_opt == 0) {
      if (!FormulaNumber(op.name, Separator(state), v)) return false;
    } else if (!ToSingle(VariableValueByIndex(state.i_value, op.i_pos), v)) {
      return false;
    }
    const char sign = count == 1 ? Text[0] : Text[start - 1];
    if (sign == '-')
      sum -= v;
    else if (sign == '+' || count == 1)
      sum += v;
    float single = 0;
    if (!ToSingle(sum, single)) return false;
    sum = single;
  }
  if (count == 0) return false;
  Result = static_cast<float>(sum);
  return true;
}

bool EvaluateFormula(int Formula, TSpecialPlot& plot, SpecialPlotFormulaState& state) {
  if (Formula < 1 || Formula > 2) return false;  // only the two axes have a value
  const std::size_t f = static_cast<std::size_t>(Formula - 1);
  if (!state.formula_defined[f] || plot.FormulaTexts[f].empty()) return true;
  auto fail = [&] {
    state.o_value[f] = 0;
    return false;
  };
  std::string text = plot.FormulaTexts[f];
  if (text.size() > MaxTextLength) return fail();
  // Innermost groups first: the last "(" and the first ")" after it.
  for (std::size_t open = text.rfind('('); open != std::string::npos; open = text.rfind('(')) {
    const std::size_t close = text.find(')', open + 1);
    if (close == std::string::npos) return fail();
    std::string group = text.substr(open + 1, close - open - 1);
    float value = 0;
    if (!EvaluateExpression(Formula, group, value, state, plot.CompiledFormulas)) return fail();
    // A negative group under an even exponent: its sign is lost, as it
    // would be in (-2)^2.
    if (close + 2 < text.size() && text[close + 1] == '^') {
      std::size_t e = close + 3;
      while (e < text.size() && IsDigit(text[e])) ++e;
      if (value < 0 && EvenExponentText(std::string_view(text).substr(close + 2, e - close - 2))) value = -value;
    }
    text = text.substr(0, open) + GroupValueText(value, Separator(state)) + text.substr(close + 1);
    if (text.size() > MaxTextLength) return fail();
  }
  if (text.find(')') != std::string::npos) return fail();
  float value = 0;
  if (!EvaluateExpression(Formula, text, value, state, plot.CompiledFormulas)) return fail();
  double bounded = value;
  if (bounded > FormulaValueBound) bounded = FormulaValueBound;
  if (bounded < -FormulaValueBound) bounded = -FormulaValueBound;
  state.o_value[f] = static_cast<float>(bounded);
  return true;
}

}  // namespace cambrel
