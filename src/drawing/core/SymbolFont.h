#pragma once
// Texts set in the "Symbol" font are 8-bit Symbol codes: "Y" is psi, "F" is
// phi. Back ends without that font show the characters the codes stand for.

#include <string>
#include <string_view>

namespace cambrel {

// The Unicode character a Symbol code stands for.
char16_t SymbolCodeToUnicode(unsigned char code);

// A whole run of Symbol codes as UTF-16.
std::u16string SymbolTextToUtf16(std::string_view codes);

}  // namespace cambrel
