#pragma once
// Texts of the map files (titles, file names, axis titles, point names) are
// Windows-1252 bytes. These convert them to and from UTF-8 and UTF-16 for the
// user interface.

#include <string>
#include <string_view>

namespace cambrel {

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

std::u16string Cp1252ToUtf16(std::string_view cp1252);
std::string Utf16ToCp1252(std::u16string_view utf16);

}  // namespace cambrel
