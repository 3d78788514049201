#pragma once
// Small text and number helpers of the file readers and the windows: the line
// and token scanner, keyword values, decimal-separator repair, padding, the
// shortened file name of window captions, the numeric key filter and the
// program version.
//
// Texts are Windows-1252 bytes. "Blank" means the space character only (the
// readers turn tabs into blanks before scanning). Lines and tokens may have any
// length. The decimal separator is passed in (the model's DecimalSeparator,
// which the windows take from the system's number format); these routines keep
// no locale of their own.

#include <string>
#include <string_view>
#include <vector>

#include "model/MapTypes.h"
#include "model/TextLines.h"

namespace cambrel {

class Prompter;

// True for an empty line or a line of blanks only.
bool IsBlankLine(std::string_view line);

// The next blank-separated token of line from the 1-based position pos.
// - pos before the last character: blanks are skipped (stopping on the last
//   character, whatever it is), the token is collected and pos is left on the
//   blank that ends it, or at length + 1. A line ending in blanks gives an empty
//   token there.
// - pos on the last character: the token is that character alone, even a blank,
//   and pos stays where it is.
// - pos outside 1..length (also any pos on an empty line): false, with token
//   empty and pos unchanged; the reader reports it as a format error of the
//   value it wanted.
// Points or commas in the token become decimalSeparator when that is '.' or ','.
bool NextToken(std::string_view line, int& pos, std::string& token, char decimalSeparator);
// The same token as a view into line, its separators as they stand; for
// callers that parse it at once (ParseNumber takes either separator).
bool NextTokenView(std::string_view line, int& pos, std::string_view& token);
// NextTokenView and ParseSingle of its token in one scan, for the usual token:
// a number that from_chars reads whole and that is finite in single
// precision. Anything else gives false with pos, token and value unchanged,
// and the caller takes the token the long way, which decides about it.
bool NextUsualSingleToken(std::string_view line, int& pos, std::string_view& token, double& value);

// The number written after key in line, with one character (the "=") between
// them, up to the next blank; 0 when the key is missing (searched in any letter
// case) or the text there is not a number.
double ReadKeywordValue(std::string_view key, std::string_view line, char decimalSeparator);

// Turns the decimal point or comma of a number text into decimalSeparator, so
// "1.5", "1,5", ".5" and "5." all read. Meant for single numbers and keyword
// lines: the commas of a list of numbers are turned as well.
void NormalizeDecimalSeparator(std::string& text, char decimalSeparator);

// Moves the 0-based index to the next non-blank line of lines and gives that
// line; stops on the last line even when it is blank. Start with index -1 to
// search from the first line. False, with index and line unchanged, when index
// is already on the last line (or outside -1 .. size - 1).
bool NextNonBlankLine(const std::vector<std::string>& lines, int& index, std::string& line);
// The same line as a view into lines, valid while lines is.
bool NextNonBlankLine(const std::vector<std::string>& lines, int& index, std::string_view& line);
bool NextNonBlankLine(const TextLines& lines, int& index, std::string_view& line);

// Blanks in front of text until it is width characters long; a longer text is
// not cut.
void PadLeft(int width, std::string& text);

// path + " " + suffix for a window caption, shortened to maxLength by dropping
// leading directories: "C:\...\dir\name.MEA suffix". Both "\" and "/" separate
// directories. The last directory always stays, so the result may still be too
// long; a path without a directory part is never shortened. Empty for a path of
// fewer than 3 characters.
std::string ShortenFileNameForCaption(std::string_view path, std::string_view suffix, int maxLength);

// Keeps key when it may stand in a plain decimal number typed into an edit field
// (digits, '.', ',', '-', the decimal separator, Backspace, Tab); otherwise key
// becomes 0. Whenever key ends as 0 the prompter beeps.
void FilterNumericKey(char32_t& key, char decimalSeparator, Prompter& prompter);
// FilterNumericKey with the exponent letters e and E: the keys of a field
// that shows its number as the general format writes it ("2.1701E-7"), so
// that whatever it shows can be typed back.
void FilterNumberTextKey(char32_t& key, char decimalSeparator, Prompter& prompter);

// For the speed values speeds[1..n], sorted ascending: raises values below a
// thousandth of the top speed to that thousandth and, when the top speed lies
// between 0.1 and 9.9999 (relative speeds), rounds them to four decimals.
void RoundSpeedValues(Parameter_Values& speeds, int n);
// The thousandth of the top speed speeds[n] below which RoundSpeedValues
// raises a speed value.
double SmallestSpeedValue(const Parameter_Values& speeds, int n);

// The program version ("8.3.0.0") and the date this program was built
// (YYYY-MM-DD).
void GetProgramVersion(std::string& version, std::string& compileDate);

}  // namespace cambrel
