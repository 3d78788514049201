#pragma once
// Reading numbers from text, independent of the C locale. A point or a comma
// is accepted as the decimal separator; an exponent is allowed; "inf", "nan"
// and hexadecimal forms are not numbers.

#include <string>
#include <string_view>

namespace cambrel {

// True and value set when text (blanks around it allowed) is one number.
bool ParseNumber(std::string_view text, double& value);

// The same for a value the model keeps as `float`: false also when the number
// is beyond single precision ("1e39" would be stored as infinity).
bool ParseSingle(std::string_view text, double& value);

// The same for whole numbers (no separator, no exponent).
bool ParseInteger(std::string_view text, long long& value);

}  // namespace cambrel
