/*
 * Keeps the on/off and checked state of the commands in arrays indexed by the enum value, and
 * translates between a command and its component name through a table in the same order. Changes
 * to the switches raise a counter that the window can compare to see whether its widgets are out
 * of date.
 */
#include "app/Commands.h"

namespace cambrel {

namespace {

// The position is the only link to Cmd, so a new command needs its name at the same place here; a
// shorter list still compiles and leaves empty names at the end.
constexpr std::array<std::string_view, CmdCount> Names = {
    "NewMeasuredData", "NewCycleData",   "isentropicEfficiency1", "polytropicEfficiency1",
    "MeasuredSmoothData1", "Bitmap1",    "ReadCyclanMap",         "ReadSynthesisTables",
    "ReadSmoothLines", "MeasuredPropData", "SmoothPropData",      "CycleData1",
    "Measured1",       "SmoothData1",    "Exit1",                 "MapTitle1",
    "EditMeasuredData", "EditCycleData", "EditFile",              "DeleteCycleData",
    "SI1",             "US1",            "Reference1",            "Grid1",
    "Interpolate1",    "Smooth1",        "Speed1",                "Efficiency1",
    "Secondary1",      "SurgeLine1",     "Pictures1",             "Output1",
    "Options1",        "Help2",          "About1",                "ReadMeaBtn",
    "ReadMeaSmoothBtn", "EditBtn",       "ConvertToUSBtn",        "ConvertToSIBtn",
    "DefineGridBtn",   "ReadSmoBtn",     "WriteBtn",              "ReferenceBtn",
    "DrawSpdBtn",      "DrawEffBtn",     "SecondaryBtn",          "InterpolateBtn",
    "SurgeLnBtn",      "PlotBtn",        "OutPutBtn",             "CloseBtn",
};

}  // namespace

std::string_view CmdName(Cmd c) { return Names[static_cast<std::size_t>(c)]; }

// A linear search that matches case exactly; an unknown name gives nullopt.
std::optional<Cmd> CmdFromName(std::string_view name) {
  for (std::size_t i = 0; i < CmdCount; ++i)
    if (Names[i] == name) return static_cast<Cmd>(i);
  return std::nullopt;
}

CommandSwitches::CommandSwitches() {
  enabled_.fill(true);
  // Off in the form's design.
  enabled_[Index(Cmd::ConvertToSIBtn)] = false;
  enabled_[Index(Cmd::SecondaryBtn)] = false;
  checked_[Index(Cmd::SI1)] = true;
}

void CommandSwitches::Enable(Cmd c, bool on) {
  enabled_[Index(c)] = on;
  // The coupling runs one way: switching SmoothPropData directly lasts only until ReadSmoothLines
  // is switched again.
  if (c == Cmd::ReadSmoothLines) enabled_[Index(Cmd::SmoothPropData)] = on;
  // Counts even when the value stays the same.
  ++revision_;
}

}  // namespace cambrel
