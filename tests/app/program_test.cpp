// The program itself, run as a player would start it: what it says when it cannot run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/storage/preference_store.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the game with `arguments` and an environment prefix, keeping what it writes to stderr.
Outcome RunProgram(const std::string& environment, const std::string& arguments) {
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout is
    // dropped. The other way round both would be lost.
    const std::string command = environment + " " VELMORA_PROGRAM " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) outcome.errors += buffer.data();
    // pclose waits for the command to end and returns a wait status, from which the exit code
    // still has to be taken.
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Our own lines, without what system libraries print on their own.
int OwnLines(const std::string& text) {
    int lines = 0;
    for (size_t start = 0; start < text.size();) {
        // For a last line without a newline, find gives npos and min turns it into the text's
        // size, so the loop ends after it. The text "velmora: a\nother\n" counts as 1.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (text.compare(start, 9, "velmora: ") == 0) ++lines;
        start = end + 1;
    }
    return lines;
}

TEST(ProgramTest, RefusesToRunWithOneClearLine) {
    TempFolder folder;
    const std::string data = "--data-dir " + (folder / "data").string();
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none";
    struct Case {
        std::string environment, arguments, says;
    };
    // The last case uses env -u because a plain assignment could only empty a variable, not remove
    // it. It also leaves out the offscreen driver, with which no display would be needed.
    const std::vector<Case> cases = {
        {offscreen, "--frobnicate", "frobnicate"},
        {offscreen, "--size 12x34", "--size"},
        {offscreen, "--data-dir /proc/velmora", "cannot make the data folder"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", data, "no display"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = RunProgram(test.environment, test.arguments);
        EXPECT_NE(outcome.status, 0) << test.arguments;
        EXPECT_EQ(OwnLines(outcome.errors), 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find(test.says), std::string::npos) << outcome.errors;
    }
}

TEST(ProgramTest, RefusesASecondCopyOnTheSameDataFolder) {
    TempFolder folder;
    // This store plays the first copy: it must stay open until RunProgram has returned, since the
    // refusal rests on the folder being held.
    PreferenceStore running;
    running.Open(folder.Path());
    const Outcome outcome =
        RunProgram("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none", "--data-dir " + folder.Path().string());
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("another copy of the game"), std::string::npos) << outcome.errors;
}

TEST(ProgramTest, HelpListsTheOptions) {
    // The semicolon makes two runs. The redirections that RunProgram appends apply to the second
    // alone, so the text collected is the first run's stdout, while the status is the second's.
    const Outcome outcome = RunProgram("", "--help 2>/dev/null; " VELMORA_PROGRAM " --help >&2");
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--data-dir", "--size", "--time-server", "--content-server", "--debug"}) {
        EXPECT_NE(outcome.errors.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace velmora
