#pragma once

#include <string>
#include <vector>

// Runs a command-line tool (found on PATH) and captures what it says. A tool that cannot
// be started gives exit code 127 and says so on stderr.
struct ToolResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolResult RunTool(const std::vector<std::string>& arguments);
