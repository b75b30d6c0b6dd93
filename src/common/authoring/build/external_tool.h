#pragma once

#include <string>
#include <vector>

namespace velmora::authoring {

struct ToolResult {
    int exitCode = -1;   // -1 when the program could not be started or was killed
    std::string output;  // its output stream
    std::string errors;  // its error stream
};

// Runs a program, found on PATH, with exactly these arguments: no shell sees them, so file names
// need no quoting. Safe to call from several threads at once.
ToolResult RunTool(const std::vector<std::string>& arguments);

}  // namespace velmora::authoring
