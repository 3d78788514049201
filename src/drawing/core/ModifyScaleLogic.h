#pragma once
// What the axis-scale dialog does, without its window: it shows the range of
// the diagram last drawn and takes four typed values as the requested ranges
// of the next diagram (all four 0: automatic).

#include <array>
#include <string>

#include "drawing/core/PlotState.h"
#include "model/Prompts.h"

namespace cambrel {

// Modal results of the dialog; callers show it again until it ends with OK.
inline constexpr int ModalResultOk = 1;
inline constexpr int ModalResultCancel = 2;

// The edits in order: min x, max x, min y, max y.
using ScaleTexts = std::array<std::string, 4>;

// The dialog opens: the requested ranges become the range of the current
// diagram in world units, and the edits show them with 5 significant digits
// and the system's decimal separator.
ScaleTexts ActivateModifyScale(TPlotState& ps);

// OK: the texts are read in order, each value stored as soon as it is read.
// A text that is not a number, or a range whose minimum is not below its
// maximum (other than 0 and 0, automatic), shows "Invalid Input Format" and
// gives ModalResultCancel; values read before stay stored.
int AcceptModifyScale(const ScaleTexts& texts, TPlotScale& scale, Prompter& prompter);

// Standard: all four edits "0", then OK.
int StandardModifyScale(ScaleTexts& texts, TPlotScale& scale, Prompter& prompter);

// The keys an edit takes: Backspace, "-", the digits and the decimal
// separator; anything else is dropped without a sound.
bool ModifyScaleKeyAllowed(char32_t key, char decimalSeparator);

}  // namespace cambrel
