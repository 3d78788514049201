#include "app/CommandLine.h"

#include "model/FileNames.h"

namespace cambrel {

namespace {

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& params, const std::string& programDir) {
  CommandLine cl;
  if (params.empty()) {
    cl.DataDir = programDir;
    return cl;
  }
  std::string arg = params[0];
  if (!arg.empty() && arg[0] == '<') {
    // A second parameter is always appended; the test for the closing bracket
    // follows each appended one.
    for (std::size_t k = 1; k < params.size(); ++k) {
      arg += ' ';
      arg += params[k];
      if (arg.back() == '>') break;
    }
  }
  if (arg.size() >= 2 && arg.front() == '<' && arg.back() == '>') arg = arg.substr(1, arg.size() - 2);
  cl.Argument = arg;
  cl.DataDir = arg;
  if (arg.size() >= 4) {
    std::string ext = UpperAscii(arg.substr(arg.size() - 4));
    if (ext == ".MEA" || ext == ".SMO") {
      cl.AutoStartFile = true;
      // The file boxes open and the recent files are kept where the map is.
      std::string folder = ExtractFilePath(arg);
      if (folder.size() > 1) folder.pop_back();  // the separator, unless it is the root
      cl.DataDir = folder.empty() ? "." : folder;
    }
  }
  return cl;
}

}  // namespace cambrel
