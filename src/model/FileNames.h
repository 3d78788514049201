#pragma once
// File names as the file boxes treat them. Both "\" and "/" separate
// directories; the extension starts at the last "." of the name.

#include <string>

namespace cambrel {

std::string ExtractFileName(const std::string& path);
// The directory with its final separator, or "" for a bare name.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileExt(const std::string& path);
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// Whether two names lead to one file: the same file when both exist (so a
// case-insensitive file system or a link counts), else the same canonical
// path, compared exactly.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace cambrel
