#pragma once
// Texts of the map files (titles, axis titles, point names) are Windows-1252
// bytes. These convert them to and from UTF-8 and UTF-16 for the user
// interface. File names are not converted: they stay as the file system
// spells them (UTF-8 here), from the file box or command line to the file
// calls and back to the screen.

#include <string>
#include <string_view>

namespace cambrel {

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// A text shown on the screen that may hold a file name (a status panel, a
// message naming a file, a history entry) to UTF-8: a text that is valid
// UTF-8 with at least one character beyond ASCII holds such a name and is
// taken as it stands; any other text is Windows-1252. (Windows-1252 text forms
// valid UTF-8 only in letter pairs such as "\xC3\xA9", which titles and
// messages do not hold.)
std::string ShownTextToUtf8(std::string_view text);

std::u16string Cp1252ToUtf16(std::string_view cp1252);
std::string Utf16ToCp1252(std::u16string_view utf16);

}  // namespace cambrel
