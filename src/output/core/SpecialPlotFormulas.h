#pragma once
// The formula language of the special plots: the user writes one formula for
// each axis over sixteen short variable names (W, PqP, Eff, ...). Not to be
// confused with the placement formulas of the cycle points in the diagrams.
//
// A formula is evaluated by rewriting its own text: innermost parentheses
// first, then powers, then products and quotients, each replaced by the text
// of its value, until a signed sum of numbers and names is left. Every value
// in between is a single-precision number and passes through its decimal text
// (18 decimals for an operator's value, 6 significant digits for a group's),
// so those formats are part of the arithmetic: (1/3)*3 gives 0.999999 while
// 1/3*3 gives 1. Texts hold at most 255 characters.
//
// Positions are 0-based; a Position that counts the characters already read
// is therefore also the index of the next one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// Codes of TokenizeFormula besides 0 (accepted) and 1..20 (that operand is
// neither a number nor a variable of the list).
inline constexpr int FormulaTooManyOperands = 10;     // more than twenty operands
inline constexpr int FormulaStartsWithOperator = 90;  // "^", "*" or "/" first
inline constexpr int FormulaOperatorPair = 91;        // two operators side by side ("w*-2")
inline constexpr int FormulaParenthesesCount = 92;    // as many "(" as ")" needed
inline constexpr int FormulaPowerOfGroup = 93;        // "^(": an exponent is one operand
inline constexpr int FormulaEmpty = 94;
inline constexpr int FormulaTooLong = 95;             // over 255 characters
inline constexpr int FormulaGroupBesideOperand = 96;  // "2(w)", "(w)2", "(w)(2)"
inline constexpr int FormulaGroupOrder = 97;          // ")w(", "()", "(-)"

// Value of a name that is no variable, and of a quotient by 0.
inline constexpr double FormulaUnknownValue = 999999;
// A formula's value is held within +-FormulaValueBound.
inline constexpr double FormulaValueBound = 1e10;

// Everything the language needs of the special plots window: its variable
// list, the system's decimal separator, which formulas the user confirmed,
// the variable values of the point being evaluated and the last results.
struct SpecialPlotFormulaState {
  // "W       Mass Flow", ...: an 8-character short name padded with blanks,
  // then a description. Entry k - 1 is variable k, whose value is i_value[k].
  std::vector<std::string> Variables;
  char DecimalSeparator = '.';  // '.' or ','
  std::array<bool, 3> formula_defined{};
  all_i_values i_value{};
  std::array<double, 2> o_value{};  // formula 1 (x axis) and 2 (y axis)
};

// The variable list for a map: nine variables always, four more with
// secondary data, three more when a bypass ratio is given as well.
std::vector<std::string> SpecialPlotVariables(const TMeasuredMap& m);

// Name equals the entry's short name: its first eight characters, upper-cased,
// without trailing blanks. Name is compared as it stands (upper case).
bool MatchShortName(std::string_view Name, std::string_view Entry);

// Appends blanks to S up to Length characters.
void PadRight(int Length, std::string& S);

// i_value[Index]; 0 for an index outside 1..29.
double VariableValueByIndex(const all_i_values& values, int Index);

// The value of the first variable whose short name, padded to eight
// characters and upper-cased, begins with Name (in any case);
// FormulaUnknownValue when there is none.
double FormulaVariableValue(const SpecialPlotFormulaState& state, std::string_view Name);

// Reads the operand after Position and moves Position past the delimiter
// that ends it. Operands are what stands between "*", "+", "-", "/", "^", "("
// and ")"; a run of delimiters is skipped. An operand that begins with a digit
// or the separator is a number text, whose exponent sign ("1e-5") does not end
// it. Operand.name is the text upper-cased without blanks, Operand.i_pos the
// variable's index or 0 for a number; Unknown := 1 when it is neither. When
// nothing but delimiters is left, Operand.name is empty and Unknown 0.
void ReadFormulaToken(std::string_view Text, int& Position, operand& Operand, int& Unknown,
                      const SpecialPlotFormulaState& state);

// The check when the user confirms formula Formula (1..3): turns every "." and
// "," into the system's separator and removes the blanks (Text keeps that
// form), then fills the formula's twenty operand slots. Code 0 when accepted;
// otherwise one of the codes above, or k when operand k is unknown (BadName
// is then its name).
void TokenizeFormula(int Formula, std::string& Text, std::string& BadName, int& Code,
                     const SpecialPlotFormulaState& state, all_cp_val& compiled);

enum class OperatorOutcome {
  Rewritten,  // the operator and its operands were replaced by the value
  Unchanged,  // no such operator, an operator at the end of the text, or a
              // product whose left operand follows another operator
  Failed      // a result beyond single precision or not a number, or a text
              // grown past 255 characters: the formula gets 0 at this point
};

// Evaluates one operator, Operator 1 "^", 2 "*", 3 "/": the first occurrence
// at or after From (never the first character, never the sign of an
// exponent) with the operands on either side, and writes the value (18
// decimals) into Text in their place, folding the sign of a negative value
// into the operator before it. WrittenAt receives the index at which the
// written value begins.
OperatorOutcome EvaluateOperators(int Operator, std::string& Text, const SpecialPlotFormulaState& state,
                                  std::size_t From = 1, std::size_t* WrittenAt = nullptr);

// The value of a text without parentheses: powers from the left, then every
// product and quotient from the left, then the sum, whose operands fill the
// formula's operand slots. False when the text cannot be evaluated (an
// operator that fails, a "^" that cannot be evaluated, no operand).
bool EvaluateExpression(int Formula, std::string& Text, float& Result, const SpecialPlotFormulaState& state,
                        all_cp_val& compiled);

// Evaluates FormulaTexts[Formula - 1] (Formula 1 or 2) with the current
// i_value into o_value[Formula - 1], held within +-FormulaValueBound. Does
// nothing unless the formula is defined and not empty. A formula that cannot
// be evaluated at this point gives 0 there, and false.
bool EvaluateFormula(int Formula, TSpecialPlot& plot, SpecialPlotFormulaState& state);

}  // namespace cambrel
