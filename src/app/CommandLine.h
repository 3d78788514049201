#pragma once
// The program's one command-line argument: a data directory (in angle brackets
// when it contains blanks, which the shell may have split into several
// parameters) or a measured-data or smooth-line file to load at start.
// Plain C++.

#include <string>
#include <vector>

namespace cambrel {

struct CommandLine {
  std::string DataDir;    // the directory to work in: for a file to load, the file's folder
  bool AutoStartFile = false;
  std::string Argument;   // the joined argument without its brackets; the file when AutoStartFile
};

// params: the parameters after the program name; texts in Windows-1252.
CommandLine ParseCommandLine(const std::vector<std::string>& params, const std::string& programDir);

}  // namespace cambrel
