#pragma once
#include <string>
#include <vector>

namespace maptool {

// Runs one subcommand; returns the process exit code.
int Run(const std::vector<std::string>& args);

// Specific work or pressure ratio in a gas model given by flags.
int Thermo(const std::vector<std::string>& args);

}  // namespace maptool
