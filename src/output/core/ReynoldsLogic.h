#pragma once
// What the Reynolds correction dialog does with its four cells, without the
// dialog: the start texts, reading them into the model's values, the
// plausibility question and the key filter.

#include <array>
#include <string>

#include "model/MapModel.h"

namespace cambrel {

// Column 0 of the dialog's rows: low RNI, its efficiency factor, high RNI,
// its efficiency factor.
inline constexpr std::array<const char*, 4> ReynoldsRowLabels = {"Low RNI", "Efficiency Factor", "High RNI",
                                                                 "Efficiency Factor"};

inline constexpr const char* ReynoldsQuestion =
    "Input not reasonable:\rLower RNI > upper RNI or\rfactor@RNI,low > factor@RNI,high\rIgnore ?";

// The cells when the dialog is created: 0.1, 0.95, 1.0, 1.0 with 6 decimals
// and the system's separator ("0.100000").
std::array<std::string, 4> DefaultReynoldsCells(char systemSeparator);

// The cells as numbers; a cell that is not a number gives its own fallback
// (0.1, 1.0, 0.1, 1.0), which differs from the start texts.
TReynoldsCorrection ReadReynoldsCells(const std::array<std::string, 4>& cells);

// False when the low RNI or the low factor exceeds the high one: the dialog
// then asks ReynoldsQuestion before it closes.
bool ReynoldsInputReasonable(const TReynoldsCorrection& r);

// Digits, Backspace, Tab and the system's own decimal separator; no minus
// sign, no exponent, not the other separator.
bool ReynoldsKeyAccepted(char32_t key, char systemSeparator);

}  // namespace cambrel
