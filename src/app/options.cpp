/*
 * Parses the command line into options, or into a message with an exit status: 0 for help, 2 for a
 * faulty argument. CLI11 fills the plain fields first, then the size and the server addresses get
 * checks of their own, and the data folder falls back to its default last.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>

namespace velmora {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

bool ReadSize(const std::string& text, Options& options) {
    // Five digits at most keep `std::stoi` from overflowing: "99999x500" matches the form and is
    // then turned down by the range check. Width and height are already written by then, so the
    // options are not to be used after a false.
    static const std::regex form(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, form)) return false;
    options.width = std::stoi(match[1]);
    options.height = std::stoi(match[2]);
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    return fits(options.width) && fits(options.height);
}

bool IsWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

// A variable that is set but empty counts as unset. With neither variable the folder is relative
// to the working directory.
std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "velmora";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "velmora";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    CLI::App app("Velmora: lift the wanted pieces out of the pile and drop them into the hole.", "velmora");
    Options options;
    std::string dataFolder;
    std::string size;
    app.add_option("--data-dir", dataFolder,
                   "Folder for saves and downloads (default: " + DefaultDataFolder().string() + ")");
    app.add_option("--size", size,
                   "Logical screen size, WxH (default: a portrait size that fits the display)");
    app.add_option("--time-server", options.timeServer, "Base address of the game-time server");
    app.add_option("--content-server", options.contentServer, "Base address of the content server");
    app.add_flag("--debug", options.debug, "Show the developer panel and print the developer's log lines");

    // CLI11 takes a vector of arguments last one first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` is itself a `ParseError`, so this handler has to come before the general
        // one, or --help would exit with 2.
        return {std::nullopt, app.help(), 0};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, std::string("velmora: ") + error.what(), 2};
    }
    if (!size.empty() && !ReadSize(size, options)) {
        return {std::nullopt,
                "velmora: --size takes WIDTHxHEIGHT with both from " + std::to_string(kSmallestSide) +
                    " to " + std::to_string(kLargestSide) + ", not \"" + size + "\"",
                2};
    }
    for (const std::string* address : {&options.timeServer, &options.contentServer}) {
        if (!address->empty() && !IsWebAddress(*address)) {
            return {std::nullopt,
                    "velmora: a server address must begin with http:// or https://, not \"" + *address + "\"",
                    2};
        }
    }
    options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
    return {options, "", 0};
}

}  // namespace velmora
