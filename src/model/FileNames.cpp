/*
 * Cuts paths into directory, name and extension by text alone, while the comparison of two paths
 * asks the file system first and falls back on their canonical forms.
 */
#include "model/FileNames.h"

#include <filesystem>
#include <system_error>

namespace cambrel {

std::string ExtractFileName(const std::string& path) {
  const std::size_t sep = path.find_last_of("\\/");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ExtractFilePath(const std::string& path) {
  const std::size_t sep = path.find_last_of("\\/");
  return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string ExtractFileExt(const std::string& path) {
  const std::size_t sep = path.find_last_of("\\/");
  const std::size_t dot = path.rfind('.');
  // The last dot of "runs.v2/map" lies in the directory, so the name has no extension.
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return {};
  return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  return path.substr(0, path.size() - ExtractFileExt(path).size()) + extension;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  const fs::path pa(a), pb(b);
  std::error_code error;
  if (fs::exists(pa, error) && fs::exists(pb, error)) {
    const bool same = fs::equivalent(pa, pb, error);
    // An error in the comparison is no answer, so the canonical paths below decide; if these fail
    // too, the raw strings do.
    if (!error) return same;
  }
  const fs::path ca = fs::weakly_canonical(pa, error);
  if (error) return a == b;
  const fs::path cb = fs::weakly_canonical(pb, error);
  if (error) return a == b;
  return ca == cb;
}

}  // namespace cambrel
