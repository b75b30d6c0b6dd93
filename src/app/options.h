#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What the command line sets. These only decide what the game leaves to its deployment.
struct Options {
    std::filesystem::path dataFolder;  // the user's data folder for the game unless given
    int width = 0;                     // 0: a portrait size that fits the display
    int height = 0;
    std::string timeServer;
    std::string contentServer;
    bool debug = false;
};

// Either options to run with, or what to print and the exit status.
struct ParsedOptions {
    std::optional<Options> options;
    std::string message;  // the help text, or one line saying what is wrong
    int exitStatus = 0;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::filesystem::path DefaultDataFolder();

}  // namespace velmora
