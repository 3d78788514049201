/*
 * Checks the small formula language of the special plot, from single names up to whole formulas. A
 * text first goes through TokenizeFormula, which normalises it in place, reports a code and fills
 * the operand slots of that formula. The normalised text is then stored in the plot, and
 * EvaluateFormula works it out with the variable values of one point and writes the result to
 * o_value. Formula numbers count from 1, while their texts, slots and results are stored from
 * index 0. Most tests run under both system decimal separators, because the mark is part of the
 * text that is parsed and rewritten.
 */
#include "output/core/SpecialPlotFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace cambrel;

namespace {

// Put into a result before a call, it shows whether the call wrote that result.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// The variables of a map with secondary data and a bypass ratio, at a point
// with W 3.5, PqP 2.5, Eff 0.8125, H 40 and BPR 2.
SpecialPlotFormulaState PointState(char separator, double w = 3.5, bool secondary = true, bool bypass = true) {
  TMeasuredMap map;
  map.SecondaryDataPresent = secondary;
  map.BypassRatioGiven = bypass;
  SpecialPlotFormulaState state;
  state.Variables = SpecialPlotVariables(map);
  state.DecimalSeparator = separator;
  state.formula_defined = {true, true, false};
  // Gives each variable a value of its own, so a mix-up shows: W1, the 15th, is 115 and PqP2, the
  // 10th, is 110. The lines below then replace the ones the formulas use most.
  for (int k = 1; k <= 16; ++k) state.i_value[static_cast<std::size_t>(k)] = 100 + k;
  state.i_value[1] = w;
  state.i_value[2] = 2.5;
  state.i_value[3] = 0.8125;
  state.i_value[4] = 40;
  state.i_value[14] = 2;
  return state;
}

// The formula text as a user of either decimal mark would type it.
std::string WithMark(std::string text, char mark) {
  for (char& c : text)
    if (c == '.') c = mark;
  return text;
}

// What a check reports: code 0 for an accepted text, a positive code for the number of the operand
// it could not read, or one of the named constants for a fault in the structure. The text is the
// normalised one.
struct Checked {
  int code = 0;
  std::string text, badName;
};

Checked Check(std::string text, const SpecialPlotFormulaState& state, all_cp_val& compiled, int formula = 1) {
  Checked c;
  c.text = std::move(text);
  // c.text is changed in place, so the result holds the text to evaluate, not the one typed.
  TokenizeFormula(formula, c.text, c.badName, c.code, state, compiled);
  return c;
}

}  // namespace

TEST(SpecialPlotFormulas, VariableListFollowsTheMapsData) {
  // The order is a contract: an entry's place, counted from 1, is its index in i_value. BPR stands
  // 14th, and its value is i_value[14].
  const std::vector<std::string> all = {
      "W       Mass Flow",      "PqP     Pressure Ratio", "Eff     Efficiency",
      "H       Work",           "TqT     Temperature Ratio", "S       Speed",
      "V       Velocity",       "Mn      Mach No",        "b       Beta",
      "PqP2    Sec Press Ratio", "Eff2    Sec Efficiency", "H2      Sec Work",
      "TqT2    Sec Temperature Ratio", "BPR     Bypass Ratio", "W1      Prim Mass Flow",
      "W2      Sec  Mass Flow"};
  TMeasuredMap map;
  EXPECT_EQ(SpecialPlotVariables(map), std::vector<std::string>(all.begin(), all.begin() + 9));
  map.BypassRatioGiven = true;  // a bypass ratio without secondary data adds nothing
  EXPECT_EQ(SpecialPlotVariables(map), std::vector<std::string>(all.begin(), all.begin() + 9));
  map.SecondaryDataPresent = true;
  EXPECT_EQ(SpecialPlotVariables(map), all);
  map.BypassRatioGiven = false;
  EXPECT_EQ(SpecialPlotVariables(map), std::vector<std::string>(all.begin(), all.begin() + 13));
}

// A list entry carries its short name in the first eight characters, padded with blanks. The whole
// name must match, so "W" does not find "W1".
TEST(SpecialPlotFormulas, NamesAreWholeShortNamesInAnyCase) {
  EXPECT_TRUE(MatchShortName("EFF", "Eff     Efficiency"));
  EXPECT_TRUE(MatchShortName("B", "b       Beta"));
  EXPECT_FALSE(MatchShortName("EF", "Eff     Efficiency"));
  EXPECT_FALSE(MatchShortName("W", "W1      Prim Mass Flow"));
  // MatchShortName ignores case just on the side of the list entry.
  EXPECT_FALSE(MatchShortName("eff", "Eff     Efficiency"));  // callers upper-case first

  const auto state = PointState('.');
  // FormulaVariableValue takes names padded to eight characters and handles the case itself.
  EXPECT_EQ(FormulaVariableValue(state, "w       "), 3.5);
  EXPECT_EQ(FormulaVariableValue(state, "W1      "), 115);
  EXPECT_EQ(FormulaVariableValue(state, "pQp2    "), 110);
  EXPECT_EQ(FormulaVariableValue(state, "EF      "), FormulaUnknownValue);
  EXPECT_EQ(FormulaVariableValue(state, "PQP2X   "), FormulaUnknownValue);
  EXPECT_EQ(VariableValueByIndex(state.i_value, 2), 2.5);
  // Position 0 is what a number or an unknown name gets, so the lookup answers 0 for it and for
  // negative indices.
  EXPECT_EQ(VariableValueByIndex(state.i_value, 0), 0);
  EXPECT_EQ(VariableValueByIndex(state.i_value, -1), 0);

  std::string s = "W";
  PadRight(8, s);
  EXPECT_EQ(s, "W       ");
  // A width below the present length cuts nothing off.
  PadRight(3, s);
  EXPECT_EQ(s, "W       ");
}

TEST(SpecialPlotFormulas, OperandsAreReadBetweenDelimiters) {
  for (char sep : {'.', ','}) {
    const auto state = PointState(sep);
    // The minus inside the exponent must not end the number, and blanks and case inside a name
    // must not matter.
    const std::string text = WithMark("-1.5e-5*(p Qp+x)", sep);
    struct Step {
      const char* name;
      int pos, unknown, end;
    };
    // Carried from call to call: each read leaves it just past the delimiter that ended the
    // operand. The "*" at index 7 gives 8 and the "+" at 13 gives 14; at the end of the text it
    // stays at 16 and the name is empty.
    int position = 0;
    for (auto [name, pos, unknown, end] :
         {Step{"1.5E-5", 0, 0, 8}, Step{"PQP", 2, 0, 14}, Step{"X", 0, 1, 16}, Step{"", 0, 0, 16}}) {
      operand op;
      // Odd starting values show that the reader sets both outputs, also for an empty operand.
      op.i_sw = 7;
      int u = -1;
      ReadFormulaToken(text, position, op, u, state);
      EXPECT_EQ(op.name, WithMark(name, sep)) << sep;
      EXPECT_EQ(op.i_pos, pos) << name;
      EXPECT_EQ(op.i_sw, 0) << name;
      EXPECT_EQ(u, unknown) << name;
      EXPECT_EQ(position, end) << name;
    }
  }
}

// Every formula with both decimal marks typed, under both system separators.
TEST(SpecialPlotFormulas, FormulaValues) {
  // Each case holds the formula, the value expected, the flow W at the point and the deviation
  // allowed; a tolerance of 0 asks for the exact value.
  struct Case {
    const char* text;
    double expected;
    double w = 3.5;
    double tolerance = 0;
    bool evaluates = true;
  };
  // Powers come before products and quotients, these before sums, and equal operators run from
  // left to right: 2^3^2 is 8^2 = 64. A leading minus belongs to the first operand, so -3^2 is 9,
  // while 3-2^2 is -1. A quotient by zero gives 999999, and results beyond 1e10 are cut to that
  // size with their sign kept.
  const Case cases[] = {
      {"w", 3.5},
      {"W", 3.5},
      {"p q p", 2.5},
      {"PQP", 2.5},
      {"1.5*w", 5.25},
      {"2*3+4", 10},
      {"8/2*2", 8},
      {"2^3^2", 64},
      {"-3^2", 9},
      {"-3^2+1", 10},
      {"3-2^2", -1},
      {"-2*w+1", 7, -3},
      {"2-w^3", 29, -3},
      {"(0-2)^2", 4},
      {"3-(0-2)^3", 11},
      {"3+(0-2)", 1},
      {"2/0", 999999},
      {"1e11", 1e10},
      {"-1e11", -1e10},
      {"1e9*1e9", 1e10},
      // A group's value goes on with six significant digits.
      {"(1/3)*3", 0.999999, 3.5, 1e-7},
      {"(2/3)*3", 2.000001, 3.5, 3e-7},
      {"1/3*3", 1},
      {"1/3", 1.0f / 3.0f},
      {"w*", 3.5},
      // Every product and quotient counts, however long the value written
      // in place of the one before it.
      {"2*3*1*5", 30},
      {"2*3/4*5", 7.5},
      {"w*pqp*eff*h", 284.375},
      {"w/pqp*eff", 1.1375, 3.5, 1e-6},
      // A negative product or quotient after "+" or "-".
      {"1+2*(0-3)", -5},
      {"1-2*(0-3)", 7},
      {"2*(0-3)", -6},
      {"(0-3)*2", -6},
      // Groups inside groups, also at the end of the formula.
      {"2*(w-(pqp-1))", 4},
      {"((w))", 3.5},
      {"(w)*", 3.5},
      // Numbers with an exponent after a sign or a parenthesis.
      {"-(1e6)+w", -999996.5},
      {"-1.5e-5*w+1", 0.9999475, 3.5, 1e-7},
      {"(2.5e-1)*4", 1},
      {"h2-bpr+w2", 112 - 2 + 116},
      // A "^" that cannot be evaluated and a value beyond single precision
      // make the formula 0 at that point.
      {"w^0.5", 0, -3, 0, false},
      {"w^", 0, 3.5, 0, false},
      {"(w^)+1", 0, 3.5, 0, false},
      {"(^w)", 0, 3.5, 0, false},
      {"10^50", 0, 3.5, 0, false},
      {"1e30*1e30", 0, 3.5, 0, false},
      {"1e30*1e30/1e30", 0, 3.5, 0, false},
      {"3e38+3e38", 0, 3.5, 0, false},
  };
  for (char sep : {'.', ','}) {
    for (char mark : {'.', ','}) {
      for (const Case& c : cases) {
        auto state = PointState(sep, c.w);
        // Formula 1 must write its own result and leave the second one as NaN.
        state.o_value = {Nan, Nan};
        TSpecialPlot plot;
        const std::string typed = WithMark(c.text, mark);
        const Checked checked = Check(typed, state, plot.CompiledFormulas);
        ASSERT_EQ(checked.code, 0) << typed;
        // The evaluation gets the normalised text, in which a mark typed the other way has already
        // become the system's.
        plot.FormulaTexts[0] = checked.text;
        EXPECT_EQ(EvaluateFormula(1, plot, state), c.evaluates) << typed << " sep " << sep;
        EXPECT_NEAR(state.o_value[0], c.expected, c.tolerance) << typed << " sep " << sep;
        EXPECT_TRUE(std::isnan(state.o_value[1]));
      }
    }
  }
}

TEST(SpecialPlotFormulas, CheckCodes) {
  // Builds 21 operands, one more than allowed; dropping the last "+1" gives the longest sum that
  // passes.
  std::string sum21 = "1";
  for (int k = 2; k <= 21; ++k) sum21 += "+1";
  const std::string sum20 = sum21.substr(0, sum21.size() - 2);
  // "w*1.000...": 255 characters, one more is too long.
  const std::string long255 = "w*1." + std::string(251, '0');
  struct Case {
    std::string text;
    int code;
    std::string badName;
    // These decide which variables exist for the case: "pqp2" is an unknown name without secondary
    // data, and "bpr" needs a bypass ratio as well.
    bool secondary = true, bypass = true;
  };
  // A positive code counts operands, numbers included: "x1" is the fourth in its sum. "1e39" is
  // refused as an operand because it exceeds single precision, while the signs in "1.5e-5" and
  // "2e+3" belong to their numbers and form no operator pair. An operator at the end or at the
  // start of a group passes.
  const Case cases[] = {
      {"w*-2", FormulaOperatorPair, ""},
      {"w^(2)", FormulaPowerOfGroup, ""},
      {"(w", FormulaParenthesesCount, ""},
      {"*w", FormulaStartsWithOperator, ""},
      {"^w", FormulaStartsWithOperator, ""},
      {"/w", FormulaStartsWithOperator, ""},
      {"^2", FormulaStartsWithOperator, ""},
      {"/2*w", FormulaStartsWithOperator, ""},
      {"ef", 1, "EF"},
      {"w*ef", 2, "EF"},
      {"w + pqp + 1.5 + x1", 4, "X1"},
      {sum21, FormulaTooManyOperands, ""},
      {sum20, 0, ""},
      {"", FormulaEmpty, ""},
      {"   ", FormulaEmpty, ""},
      {long255 + "0", FormulaTooLong, ""},
      {long255, 0, ""},
      {"2(w)", FormulaGroupBesideOperand, ""},
      {"(w)2", FormulaGroupBesideOperand, ""},
      {"(w)(2)", FormulaGroupBesideOperand, ""},
      {"(w)pqp", FormulaGroupBesideOperand, ""},
      {")w(", FormulaGroupOrder, ""},
      {"w)+(pqp", FormulaGroupOrder, ""},
      {"()", FormulaGroupOrder, ""},
      {"w*(-)", FormulaGroupOrder, ""},
      {"-", 1, ""},
      {"((w))", 0, ""},
      {"-(w)^2+((pqp)*eff)", 0, ""},
      {"w*", 0, ""},
      {"(*w)", 0, ""},
      {"1e39", 1, "1E39"},
      {"-1.5e-5*(2e+3)", 0, ""},
      {"pqp2", 1, "PQP2", false, false},
      {"pqp2", 0, "", true, false},
      {"bpr", 1, "BPR", true, false},
      {"w1+w2+bpr+tqt2", 0, ""},
  };
  for (char sep : {'.', ','}) {
    for (const Case& c : cases) {
      const auto state = PointState(sep, 3.5, c.secondary, c.bypass);
      all_cp_val compiled{};
      const Checked checked = Check(WithMark(c.text, sep), state, compiled);
      EXPECT_EQ(checked.code, c.code) << "'" << c.text << "' sep " << sep;
      // The name comes back in upper case with the system's mark, which matters for a number such
      // as "1E39" as much as for a name.
      EXPECT_EQ(checked.badName, WithMark(c.badName, sep)) << c.text;
    }
  }
}

TEST(SpecialPlotFormulas, CheckNormalisesTheTextAndFillsTheSlots) {
  for (char sep : {'.', ','}) {
    const auto state = PointState(sep);
    all_cp_val compiled{};
    // A leftover from an earlier formula; the check must clear the slots that the new one does not
    // fill.
    compiled[1][5].name = "OLD";
    // Mixes both marks, blanks and cases. The text loses its blanks but keeps its case, whereas
    // the slots hold upper-case names.
    const Checked checked = Check(" 1,5 * p q p - 2.25/Eff ", state, compiled, 2);
    EXPECT_EQ(checked.code, 0);
    EXPECT_EQ(checked.text, WithMark("1.5*pqp-2.25/Eff", sep));
    // The second value is the variable's place in the list, 0 for a number or an unused slot.
    const std::pair<std::string, int> slots[] = {{"1.5", 0}, {"PQP", 2}, {"2.25", 0}, {"EFF", 3}, {"", 0}, {"", 0}};
    for (std::size_t k = 0; k < std::size(slots); ++k) {
      EXPECT_EQ(compiled[1][k].name, WithMark(slots[k].first, sep)) << k;
      EXPECT_EQ(compiled[1][k].i_pos, slots[k].second) << k;
    }
    // Checking formula 2 leaves the slots of formula 1 alone.
    EXPECT_EQ(compiled[0][0].name, "");
  }
}

// The texts an operator writes back are part of the arithmetic.
TEST(SpecialPlotFormulas, OperatorRewrites) {
  struct Case {
    int op;
    const char* before;
    const char* after;
    OperatorOutcome outcome = OperatorOutcome::Rewritten;
  };
  // In these cases op 1 works on "^", 2 on "*" and 3 on "/". The result replaces the operands and
  // takes in the sign before them: with W at -3, "2-w^3" has the power -27, and "-" with a
  // negative value becomes "+27". That way no two operators end up side by side. The digits show
  // single precision, as in 0.333333343267440796 for 1/3. A failed or unchanged outcome leaves the
  // text as it was.
  const Case cases[] = {
      {2, "2*3+4", "6.000000000000000000+4"},
      {3, "1/3", "0.333333343267440796"},
      {3, "2/0", "999999.000000000000000000"},
      {1, "-3^2", "+9.000000000000000000"},
      {1, "-3^3", "-27.000000000000000000"},
      {1, "2-w^3", "2+27.000000000000000000"},
      {1, "1+w^3", "1-27.000000000000000000"},
      {2, "1+2*-3", "1-6.000000000000000000"},
      {2, "1-2*-3", "1+6.000000000000000000"},
      {2, "1.5E-05*2+1", "0.000029999999242136+1"},
      {2, "2*1E+20", "2.00000004008175469E+020"},
      {2, "w*", "w*", OperatorOutcome::Unchanged},
      {2, "*w", "*w", OperatorOutcome::Unchanged},
      {2, "*2*3", "*2*3", OperatorOutcome::Unchanged},
      {1, "w^0.5", "w^0.5", OperatorOutcome::Failed},
      {2, "1E30*1E30", "1E30*1E30", OperatorOutcome::Failed},
  };
  for (char sep : {'.', ','}) {
    for (const Case& c : cases) {
      const auto state = PointState(sep, -3);
      std::string text = WithMark(c.before, sep);
      EXPECT_EQ(EvaluateOperators(c.op, text, state), c.outcome) << c.before;
      EXPECT_EQ(text, WithMark(c.after, sep)) << c.before;
    }
  }
}

// Products are worked out inside the text first, then the sum is read operand by operand: -3.5 + 5
// - 1 = 0.5. The slots therefore end up with the rewritten operands, the 5 in place of "pqp*2",
// and without their signs.
TEST(SpecialPlotFormulas, ExpressionSumFillsTheSlots) {
  auto state = PointState('.');
  all_cp_val compiled{};
  std::string text = "-w+pqp*2-1";
  float result = 0;
  ASSERT_TRUE(EvaluateExpression(2, text, result, state, compiled));
  EXPECT_EQ(result, 0.5f);
  EXPECT_EQ(text, "-w+5.000000000000000000-1");
  EXPECT_EQ(compiled[1][0].name, "W");
  EXPECT_EQ(compiled[1][1].name, "5.000000000000000000");
  EXPECT_EQ(compiled[1][2].name, "1");
  EXPECT_EQ(compiled[1][3].name, "");
  std::string empty;
  EXPECT_FALSE(EvaluateExpression(2, empty, result, state, compiled));
}

// The first formula has a text but is marked undefined; the second is marked defined but has no
// text. Both count as success and leave the earlier result standing.
TEST(SpecialPlotFormulas, UndefinedOrEmptyFormulasKeepTheirValue) {
  auto state = PointState('.');
  TSpecialPlot plot;
  plot.FormulaTexts = {"w", "", "pqp"};
  state.o_value = {7, 8};
  state.formula_defined = {false, true, true};
  EXPECT_TRUE(EvaluateFormula(1, plot, state));
  EXPECT_TRUE(EvaluateFormula(2, plot, state));
  EXPECT_EQ(state.o_value[0], 7);
  EXPECT_EQ(state.o_value[1], 8);
}

// Texts the check may let through or not, evaluated as they stand: parentheses
// out of order or empty give 0 at every point.
TEST(SpecialPlotFormulas, MalformedGroupsGiveZero) {
  for (const char* text : {")w(", "()", "w)", "(w", "2*()", "(-)"}) {
    auto state = PointState('.');
    TSpecialPlot plot;
    plot.FormulaTexts[0] = text;
    // A value other than 0, so that the 0 expected below must have been written by the failed
    // evaluation.
    state.o_value[0] = 5;
    EXPECT_FALSE(EvaluateFormula(1, plot, state)) << text;
    EXPECT_EQ(state.o_value[0], 0) << text;
  }
}

// Random texts over the language's characters, half of them shaped like
// formulas (operands between operators, groups, exponents), with a character
// now and then changed: the check and the evaluation come to an end on every
// one, and a value is finite and within the bound (0 where it fails).
TEST(SpecialPlotFormulas, RandomTextsEndWithABoundedValue) {
  const char* pieces[] = {"+", "-", "*", "/", "^", "(", ")", "0", "1", "2", "7", "9",
                          "e", ".", ",", "w", "pqp", "(", ")", "^", "*", "e-", "1e"};
  const char* operands[] = {"w", "pqp", "2", "0", "0.5", "7.25", "1e-5", "3e+7", "9e30", "1e-40", "12345678"};
  const char* operators[] = {"+", "-", "*", "/", "^"};
  // A fixed seed makes the run repeatable. The generator's sequence is set by the C++ standard,
  // while the library's distributions may differ between platforms, so choices are made with a
  // plain remainder.
  std::mt19937 random(40);
  auto pick = [&](const auto& list) { return std::string(list[random() % std::size(list)]); };
  // Operands and operators, a group opened or closed now and then.
  auto formulaLike = [&] {
    std::string text = random() % 4 == 0 ? "-" : "";
    int open = 0;
    // Runs 1 to 10 times, which gives at least one operand and keeps the count below the limit of
    // 20.
    for (int k = static_cast<int>(random() % 10); k >= 0; --k) {
      if (random() % 4 == 0) {
        text += "(";
        ++open;
      }
      text += pick(operands);
      if (open > 0 && random() % 3 == 0) {
        text += ")";
        --open;
      }
      if (k > 0) text += pick(operators);
    }
    // Closes the groups still open, so the parentheses balance before any character is changed.
    text.append(static_cast<std::size_t>(open), ')');
    return text;
  };
  int accepted = 0, evaluated = 0;
  for (int n = 0; n < 40000; ++n) {
    std::string text;
    if (n % 2) {
      for (int k = static_cast<int>(random() % 24); k > 0; --k) text += pick(pieces);
    } else {
      text = formulaLike();
      // The text has at least one operand here, so the remainder is never taken by 0.
      if (random() % 4 == 0) text[random() % text.size()] = pick(pieces)[0];
    }
    // Follows n % 4, so that both kinds of text, chosen by n % 2, meet both separators.
    const char sep = n % 4 < 2 ? ',' : '.';
    auto state = PointState(sep, n % 3 == 0 ? -3.5 : 3.5);
    TSpecialPlot plot;
    const Checked checked = Check(text, state, plot.CompiledFormulas);
    // Normalising may drop characters but must not add any.
    ASSERT_LE(checked.text.size(), text.size()) << text;
    accepted += checked.code == 0;
    // The window evaluates only accepted formulas; the evaluation must hold
    // for any text all the same.
    plot.FormulaTexts[0] = checked.text;
    state.o_value[0] = Nan;
    const bool ok = EvaluateFormula(1, plot, state);
    const double v = state.o_value[0];
    // An empty formula keeps its earlier value, here the NaN, so the bounds below do not apply to
    // it.
    if (checked.text.empty()) continue;
    ASSERT_TRUE(std::isfinite(v)) << text;
    ASSERT_LE(std::fabs(v), FormulaValueBound) << text;
    if (!ok) {
      ASSERT_EQ(v, 0) << text;
    } else {
      evaluated += checked.code == 0;
    }
  }
  // Guards against a run that proves little: if nearly all texts were refused, the checks above
  // would pass without reaching much of the arithmetic.
  EXPECT_GT(accepted, 10000);
  EXPECT_GT(evaluated, 5000);
}
