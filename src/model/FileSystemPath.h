#pragma once
// File names in the model are Windows-1252 bytes; the file system wants its own
// encoding (UTF-8 here).

#include <string>

#include "model/TextCodec.h"

namespace cambrel {

inline std::string NativePath(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }
inline std::string ModelPath(const std::string& native) { return Utf8ToCp1252(native); }

}  // namespace cambrel
