// The shipped program in a real window on a virtual X server, its sound written by the system's disk
// driver: with the music switched off in the saved settings, every tap on a tab of the menu is heard
// in the mixed output, and nothing else is.

#include <gtest/gtest.h>
#include <poll.h>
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
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/file_io.h"
#include "tests/app/game_session.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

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

// A process of the test's own, asked to end with SIGTERM when the test is done with it, and killed
// when it does not within ten seconds.
class Process {
public:
    explicit Process(pid_t pid) : pid_(pid) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { End(); }

    // False when it had to be killed.
    bool End() {
        if (pid_ <= 0) return true;
        const pid_t pid = std::exchange(pid_, -1);
        kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
            Pause(0.05);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }

private:
    pid_t pid_;
};

// A virtual X server on a display that it picks itself, so that tests on other displays can run
// beside it; its name (":N") is empty when it did not start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten",
                   "tcp", nullptr);
            _exit(127);
        }
        close(ends[1]);
        server_ = std::make_unique<Process>(pid);
        std::string number;
        pollfd wait{.fd = ends[0], .events = POLLIN, .revents = 0};
        char c = 0;
        while (poll(&wait, 1, 10000) == 1 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        close(ends[0]);
        if (c == '\n' && !number.empty()) name_ = ":" + number;
    }
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<Process> server_;
    std::string name_;
};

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

    const VirtualDisplay server;
    const std::string& display = server.Name();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    const std::filesystem::path sound = data.Path() / "mix.raw";
    Process game(Spawn({VELMORA_PROGRAM, "--data-dir", data.Path().string(), "--size",
                        std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                       // The system's graphics and bus libraries keep memory they never free.
                       {"DISPLAY=" + display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string(),
                        "LSAN_OPTIONS=detect_leaks=0"}));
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
    EXPECT_TRUE(game.End()) << "the game did not end on SIGTERM";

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
