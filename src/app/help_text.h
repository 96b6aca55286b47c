#pragma once
#include <string>

namespace sl {

// What `--help` prints for the program and for each sub-command.
std::string ProgramHelp();
std::string PrefsHelp();
std::string SimHelp();
std::string TimeServerHelp();
// "siegeline 1.0.0"
std::string VersionLine();

}  // namespace sl
