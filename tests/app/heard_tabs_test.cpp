// The shipped program in a real window on a virtual X server, its sound written by the system's disk
// driver: with the music switched off in the saved settings, every tap on a tab of the menu is heard
// in the mixed output, and nothing else is.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/file_io.h"
#include "tests/app/game_session.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

constexpr int kDisplay = 96;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr size_t kFrameBytes = 2 * sizeof(float);  // the disk driver writes the mix as it is made
constexpr int kSampleRate = 48000;

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Runs `argv` with `environment` added, and returns its process id.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    const pid_t child = fork();
    if (child != 0) return child;
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    unsetenv("SDL_VIDEODRIVER");
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Waits for a process to end, sending it SIGTERM first when `ask`; false when it had to be killed.
bool End(pid_t child, bool ask) {
    if (child <= 0) return true;
    if (ask) kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return true;
        Pause(0.05);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

size_t FileFrames(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<size_t>(bytes) / kFrameBytes;
}

// How many lines of the analytics file name `event`.
int Events(const std::filesystem::path& folder, const std::string& event) {
    std::ifstream in(folder / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"event\": \"" + event + "\"") != std::string::npos ||
            line.find("\"event\":\"" + event + "\"") != std::string::npos)
            ++count;
    }
    return count;
}

struct Tab {
    std::string name;
    std::string event;  // what the game reports when it takes the tap
    int x = 0;          // window pixels from the top left
    int y = 0;
};

// Where the menu shows its tabs in a window of this size, read off the game itself.
std::vector<Tab> TabsOnScreen(const std::filesystem::path& save) {
    TempFolder copy;
    std::filesystem::copy(save, copy.Path(), std::filesystem::copy_options::recursive);
    GameSession game({.width = kWidth, .height = kHeight, .dataFolder = copy.Path()});
    game.RunFor(4);
    std::vector<Tab> tabs;
    for (const auto& [name, event] :
         {std::pair{"Btn_Shop", "Shoping_Open"}, std::pair{"Btn_Rank", "Home_Button_Click"},
          std::pair{"Btn_Home", "Home_Button_Click"}}) {
        SceneObject* button = game.FindIn("ItemHomeBottomBar(Clone)", name);
        if (!button) return {};
        const Vec2 at = GameSession::ScreenPosition(*button);
        tabs.push_back({name, event, static_cast<int>(std::lround(at.x)),
                        static_cast<int>(std::lround(kHeight - at.y))});
    }
    return tabs;
}

class Recording {
public:
    explicit Recording(const std::filesystem::path& file) {
        const std::string bytes = ReadFile(file);
        samples_.resize(bytes.size() / sizeof(float));
        std::memcpy(samples_.data(), bytes.data(), samples_.size() * sizeof(float));
    }
    size_t Frames() const { return samples_.size() / 2; }
    float Peak(size_t from, size_t to) const {
        float peak = 0;
        for (size_t i = 2 * from; i < std::min(2 * to, samples_.size()); ++i)
            peak = std::max(peak, std::abs(samples_[i]));
        return peak;
    }
    double Rms(size_t from, size_t to) const {
        double sum = 0;
        size_t count = 0;
        for (size_t i = 2 * from; i < std::min(2 * to, samples_.size()); ++i, ++count)
            sum += samples_[i] * samples_[i];
        return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
    }

private:
    std::vector<float> samples_;
};

TEST(HeardTabsTest, EveryTapOnAMenuTabIsHeardWithTheMusicOff) {
    if (Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no Xvfb";
    TempFolder data;
    GameSession::WriteSave(data.Path(), {{"LevelIndex", 6}, {"isMusic", 0}});
    const std::vector<Tab> tabs = TabsOnScreen(data.Path());
    ASSERT_EQ(tabs.size(), 3u) << "the menu's tabs";

    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(kDisplay);
    std::filesystem::remove(socket);
    const std::string display = ":" + std::to_string(kDisplay);
    const pid_t server = Spawn({"Xvfb", display, "-screen", "0", "720x1280x24", "-nolisten", "tcp"}, {});
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) Pause(0.05);
    ASSERT_TRUE(std::filesystem::exists(socket)) << "Xvfb did not start";

    const std::filesystem::path sound = data.Path() / "mix.raw";
    const pid_t game =
        Spawn({VELMORA_PROGRAM, "--data-dir", data.Path().string(), "--size",
               std::to_string(kWidth) + "x" + std::to_string(kHeight)},
              {"DISPLAY=" + display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()});
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    std::string window;
    for (int i = 0; i < 200 && window.empty(); ++i) {
        Pause(0.1);
        if (Shell(xdotool + "search --name '^Velmora$' > " + (data.Path() / "window").string() +
                  " 2>/dev/null") == 0)
            window = ReadFile(data.Path() / "window");
    }
    ASSERT_FALSE(window.empty()) << "the game's window never showed";
    window = window.substr(0, window.find('\n'));

    // The home page is up once a tap on its own tab is reported.
    const auto tap = [&](const Tab& tab) {
        return Shell(xdotool + "mousemove --window " + window + " " + std::to_string(tab.x) + " " +
                     std::to_string(tab.y) + " click 1") == 0;
    };
    bool up = false;
    for (int i = 0; i < 60 && !up; ++i) {
        ASSERT_TRUE(tap(tabs[2]));
        Pause(0.5);
        up = Events(data.Path(), "Home_Button_Click") > 0;
    }
    ASSERT_TRUE(up) << "the menu never took a tap";

    // A quiet second, then each tab in turn. A tap's window runs from just before it to 0.3 s of
    // output past the frame that reported it, which is the frame that played its click.
    Pause(1.5);
    const size_t quiet = FileFrames(sound);
    Pause(1);
    struct Heard {
        size_t from, to;
    };
    std::vector<Heard> taps;
    for (int round = 0; round < 2; ++round) {
        for (const Tab& tab : tabs) {
            const int reported = Events(data.Path(), tab.event);
            const size_t from = FileFrames(sound);
            ASSERT_TRUE(tap(tab)) << tab.name;
            for (int i = 0; i < 200 && Events(data.Path(), tab.event) == reported; ++i) Pause(0.05);
            ASSERT_GT(Events(data.Path(), tab.event), reported)
                << "the game never took the tap on " << tab.name;
            const size_t to = FileFrames(sound) + kSampleRate * 3 / 10;
            for (int i = 0; i < 200 && FileFrames(sound) < to; ++i) Pause(0.05);
            taps.push_back({from, to});
        }
    }
    EXPECT_TRUE(End(game, true)) << "the game did not end on SIGTERM";
    End(server, true);

    const Recording mix(sound);
    ASSERT_GT(mix.Frames(), taps.back().to) << "the output was cut short";
    std::printf("untouched from %.2f s to %.2f s: peak %.3f\n", static_cast<double>(quiet) / kSampleRate,
                static_cast<double>(taps.front().from) / kSampleRate, mix.Peak(quiet, taps.front().from));
    EXPECT_EQ(mix.Peak(quiet, taps.front().from), 0) << "with the music off, the menu is silent untouched";
    for (size_t i = 0; i + 1 < taps.size(); ++i) {
        EXPECT_EQ(mix.Peak(taps[i].to, taps[i + 1].from), 0) << "between taps " << i << " and " << i + 1;
    }
    for (size_t i = 0; i < taps.size(); ++i) {
        const auto [from, to] = taps[i];
        const double rms = mix.Rms(from, to);
        const float peak = mix.Peak(from, to);
        std::printf("tap %zu on %s at %.2f s: peak %.3f, rms %.4f\n", i, tabs[i % tabs.size()].name.c_str(),
                    static_cast<double>(from) / kSampleRate, peak, rms);
        EXPECT_GT(peak, 0.05f) << "tap " << i << " on " << tabs[i % tabs.size()].name;
    }
}

}  // namespace
}  // namespace velmora
