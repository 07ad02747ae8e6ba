#pragma once

#include <filesystem>
#include <string>

namespace fluids {

// The folder where a file name that is not found as given is looked up: the folder of the
// running program unless set otherwise (tests and tools point it elsewhere).
void setProgramFolder(const std::filesystem::path& folder);
std::filesystem::path programFolder();

// Finds a file named as the catalogue names it: "\" or "/" as separators, first as given, then
// in the program folder, each step of the path matched ignoring case. Empty when not found.
std::filesystem::path locateFile(const std::string& name);

} // namespace fluids
