// maptool formula 'EXPR' [--var NAME=VALUE ...] [--secondary] [--bypass]
// [--system-separator C]: a special-plot formula checked as the special plots
// window checks it when OK is pressed, and, when accepted, evaluated at a
// point whose variables are given (the others 0). Prints "code <n> <name>"
// for a rejected formula, "value <v>" otherwise.
#include <cstdio>

#include "model/NumberText.h"
#include "output/core/SpecialPlotFormulas.h"
#include "tools/maptool/Commands.h"

namespace maptool {

using namespace cambrel;

namespace {

constexpr const char* Usage =
    "maptool formula 'EXPR' [--var NAME=VALUE ...] [--secondary] [--bypass] [--system-separator C]";

int Fail(const std::string& error) {
  std::fprintf(stderr, "maptool formula: %s\nusage: %s\n", error.c_str(), Usage);
  return 2;
}

// Only ASCII letters change, whatever the locale; names given with --var pass through here before
// they are matched.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

// Returns 2 for bad arguments and 0 once the formula has been checked, even if it is rejected, so
// the printed line is what tells a rejection from a value.
int Formula(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, double>> values;
  std::vector<std::string> texts;
  TMeasuredMap map;
  SpecialPlotFormulaState state;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--secondary") {
      map.SecondaryDataPresent = true;
    } else if (a == "--bypass") {
      map.BypassRatioGiven = true;
    } else if (a == "--system-separator") {
      if (++k >= args.size() || (args[k] != "." && args[k] != ",")) return Fail("--system-separator takes . or ,");
      state.DecimalSeparator = args[k][0];
    } else if (a == "--var") {
      // The index moves on inside the condition, so a trailing --var leaves equals at npos and the
      // test below stops before it reads args[k].
      const std::size_t equals = ++k < args.size() ? args[k].find('=') : std::string::npos;
      double v = 0;
      if (equals == std::string::npos || !ParseNumber(std::string_view(args[k]).substr(equals + 1), v))
        return Fail("--var takes NAME=VALUE");
      values.emplace_back(Upper(args[k].substr(0, equals)), v);
    } else if (a.starts_with("--")) {
      return Fail("unknown option " + a);
    } else {
      texts.push_back(a);
    }
  }
  if (texts.size() != 1) return Fail("one formula expected");
  // The list is built from the map with its flags set, so it waits until all arguments are read.
  // The values are held by name until then, which lets --var stand before --secondary or --bypass.
  state.Variables = SpecialPlotVariables(map);
  for (const auto& [name, v] : values) {
    int index = 0;
    // Entries count from 1, so 0 can mean no match; the first match wins. A variable given twice
    // keeps its last value.
    for (std::size_t e = 0; e < state.Variables.size() && index == 0; ++e)
      if (MatchShortName(name, state.Variables[e])) index = static_cast<int>(e + 1);
    if (index == 0) return Fail("no variable " + name + " in this map's list");
    state.i_value[static_cast<std::size_t>(index)] = v;
  }

  TSpecialPlot plot;
  std::string text = texts[0], badName;
  int code = 0;
  TokenizeFormula(1, text, badName, code, state, plot.CompiledFormulas);
  if (code != 0) {
    // With an empty name the format has no %s, and printf ignores the spare argument.
    std::printf(badName.empty() ? "code %d\n" : "code %d %s\n", code, badName.c_str());
    return 0;
  }
  // Formula number 1 sits at index 0 of the texts, flags and results.
  plot.FormulaTexts[0] = text;
  state.formula_defined[0] = true;
  EvaluateFormula(1, plot, state);
  std::printf("value %.9g\n", state.o_value[0]);
  return 0;
}

}  // namespace maptool
