// The shipped program in a real window: the player renames themself on the rank page by typing on a
// keyboard, and the name is saved as typed, capitals, punctuation and a Cyrillic letter included.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/storage/preference_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace velmora {
namespace {

constexpr int kDisplay = 94;

pid_t Start(const char* program, const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(program, argv.data());
        _exit(127);
    }
    return child;
}

// The exit status, or -1 when it did not end normally.
int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NameTypingWindowTest, TheNameTypedOnTheKeyboardIsSavedAsTyped) {
    TempFolder data;
    {
        PreferenceStore store;
        store.Open(data.Path());
        store.SetInt("LocalKeyLevelIndex", 3);
        store.SetInt("LocalKeyisLaucherEntryLevel", 0);
        store.Commit();
        store.Close();
    }
    VirtualDisplay display(kDisplay, 720, 1280);
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    setenv("DISPLAY", display.Name(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The system's graphics and bus libraries keep memory they never free.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const pid_t game = Start(VELMORA_PROGRAM, {"--size", "540x960", "--data-dir", data.Path().string()});

    // The keyboard gets a key for the Cyrillic letter, as a player's layout has one; the positions are
    // those of the rank tab and the own row's name field in a 540 by 960 window. The name starts as
    // "Tom": Backspace takes the "m", the two arrows step back over "!ж", Delete takes the "!".
    const std::string keymap = (data / "keymap.xkb").string();
    const std::string script =
        "set -e; id=$(xdotool search --sync --name '^Velmora' | head -n1); sleep 6;"
        "xkbcomp -xkb $DISPLAY " +
        keymap +
        " 2>/dev/null;"
        "sed -i 's/\\[ *XF86Tools *\\]/[ Cyrillic_zhe ]/' " +
        keymap +
        ";"
        "xkbcomp " +
        keymap +
        " $DISPLAY 2>/dev/null;"
        // A second tap on the tab, and on the field, changes nothing once the first has taken: they
        // are there for a slow machine, on which the menu may still be settling.
        "xdotool mousemove --window $id 430 880 click 1; sleep 2;"
        "xdotool mousemove --window $id 430 880 click 1; sleep 2;"
        "xdotool mousemove --window $id 250 795 click 1; sleep 1;"
        "xdotool mousemove --window $id 250 795 click 1; sleep 1;"
        "xdotool key --delay 80 BackSpace; xdotool type --delay 80 'Q-7!';"
        "xdotool key --delay 80 Cyrillic_zhe Left Left; xdotool type --delay 80 '_';"
        "xdotool key --delay 80 Delete Return; sleep 2";
    const pid_t driver = Start("sh", {"-c", script});
    const int driven = WaitFor(driver);
    kill(game, SIGTERM);
    const int ended = WaitFor(game);
    ASSERT_EQ(driven, 0) << "xdotool could not drive the window";
    EXPECT_EQ(ended, 0) << "the game ends cleanly when it is asked to quit";

    PreferenceStore store;
    store.Open(data.Path());
    EXPECT_EQ(store.GetString("LocalKeyrankName", ""), "ToQ-7_ж");
}

}  // namespace
}  // namespace velmora
