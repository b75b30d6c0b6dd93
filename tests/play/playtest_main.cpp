// The test player: the real game run headless on simulated time, played level after level through
// pointer events only, or walked through every page and panel it can reach for pictures of them.

#include <malloc.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "content/catalogue/load_manager.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_registry.h"
#include "engine/window/window.h"
#include "tests/app/game_session.h"
#include "tests/play/level_player.h"
#include "tests/play/monkey.h"
#include "tests/play/screen_tour.h"
#include "tests/play/start_roads.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

constexpr int kFirstLevelWithoutTutorial = 6;

struct Size {
    int width = 1080;
    int height = 1920;
    int notch = 0;  // pixels at the top outside the safe area
};

bool ParseSize(const std::string& text, Size& size) {
    return std::sscanf(text.c_str(), "%dx%d", &size.width, &size.height) == 2 && size.width > 0 &&
           size.height > 0;
}

bool ParseLevels(const std::string& text, int& first, int& last) {
    if (std::sscanf(text.c_str(), "%d-%d", &first, &last) == 2) return first >= 1 && last >= first;
    if (std::sscanf(text.c_str(), "%d", &first) == 1) {
        last = first;
        return first >= 1;
    }
    return false;
}

// A save that opens the menu on `level`, with energy for every level to be played. For the screens, a
// player without hints (a press on the hint button offers to buy some), with stars, a ready star
// chest, gold in the piggy bank and energy short of full, so that every home widget opens something.
void WriteSave(const std::filesystem::path& folder, int level, int levels, bool forScreens) {
    SaveValues values = {{"LevelIndex", level}, {"power", forScreens ? 3 : std::max(5, levels + 1)}};
    if (forScreens) {
        values.insert({{"Prop1", 0},
                       {"TotalStar", 140},
                       {"StarChestBoxStar", 400},
                       {"PigGold", 900},
                       {"powerTime", static_cast<int>(std::time(nullptr)) + 600}});
    }
    GameSession::WriteSave(folder, values);
}

// The ways into the game that the command line opens, as the game's own options do.
struct Start {
    bool debug = false;         // the developer panel, with its log viewer opened
    std::string contentServer;  // the update screen first
};

GameSession::Settings SessionSettings(Size size, const std::filesystem::path& data, Renderer* renderer,
                                      const Start& start = {}) {
    const float safeHeight = static_cast<float>(size.height - std::clamp(size.notch, 0, size.height));
    return {.width = size.width,
            .height = size.height,
            .safeArea = {0, 0, static_cast<float>(size.width), safeHeight},
            .dataFolder = data,
            .renderer = renderer,
            .debug = start.debug,
            .contentServer = start.contentServer};
}

void PrintResult(const LevelResult& result) {
    std::printf("{\"level\": %d, \"won\": %s, \"pieces\": %d, \"seconds_left\": %d, \"pieces_lost\": %d}\n",
                result.level, result.won ? "true" : "false", result.pieces, result.secondsLeft,
                result.piecesLost);
    std::fflush(stdout);
}

// Random inputs from a random save; the seed is printed with any fault so that the run can be
// repeated. `data` keeps the save (and lets it be reused); a temporary folder when empty.
int RunMonkey(int64_t inputs, unsigned seed, const std::filesystem::path& data) {
    std::optional<TempFolder> own;
    std::filesystem::path folder = data;
    if (folder.empty()) folder = own.emplace().Path();
    std::mt19937 random(seed);
    if (!std::filesystem::exists(folder / "prefs.db")) Monkey::WriteRandomSave(folder, random);
    // Said first, so that a crash can be repeated too.
    std::fprintf(stderr, "monkey seed %u: %lld inputs\n", seed, static_cast<long long>(inputs));
    Monkey monkey(seed, folder);
    const std::string fault = monkey.Run(inputs);
    if (!fault.empty()) {
        std::printf("{\"monkey\": %lld, \"seed\": %u, \"fault\": true}\n",
                    static_cast<long long>(monkey.Sent()), seed);
        std::fprintf(stderr, "monkey seed %u, fault at input %lld: %s\n", seed,
                     static_cast<long long>(monkey.Sent()), fault.c_str());
        return 1;
    }
    std::printf("{\"monkey\": %lld, \"seed\": %u, \"fault\": false}\n", static_cast<long long>(monkey.Sent()),
                seed);
    return 0;
}

// Opens a save left by a killed game: the file must open as it is, the game must start on it without
// a logged failure, and nothing the player owns may be negative.
int CheckSave(const std::filesystem::path& folder) {
    int failures = 0;
    std::string failure;
    LogListener listener([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Error && level != LogLevel::Failure) return;
        ++failures;
        failure = std::string(line);
    });
    std::string negative;
    int level = 0;
    {
        GameSession game({.dataFolder = folder});
        game.RunFor(3);
        const Holdings held = Holdings::Read();
        negative = held.Negative();
        level = held.level;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.db.damaged")) {
            std::fprintf(stderr, "the save of %s did not open: it was moved aside\n", folder.c_str());
            return 1;
        }
    }
    if (failures > 0 || !negative.empty() || level < 1) {
        std::fprintf(stderr, "the save of %s: %s%s (level %d)\n", folder.c_str(), failure.c_str(),
                     negative.c_str(), level);
        return 1;
    }
    std::printf("{\"save\": \"%s\", \"level\": %d, \"ok\": true}\n", folder.c_str(), level);
    return 0;
}

// What a leak would raise, read on the menu.
struct Figures {
    size_t objects = 0;
    size_t listeners = 0;
    size_t timers = 0;
    size_t assets = 0;  // names the loader holds: more means the level brought content seen first
    size_t heapBytes = 0;
    long residentKb = 0;

    static Figures Read(GameSession& game) {
        Figures figures;
        figures.objects = game.GetWorld().LiveEntityCount();
        figures.listeners = DispathMethod::ListenerCount();
        if (const DelayFunction* hub = DelayFunction::getInstance()) figures.timers = hub->EntryCount();
        if (const LoadManager* loader = LoadManager::Manager()) figures.assets = loader->datas.size();
        figures.heapBytes = mallinfo2().uordblks;
        long pages = 0;
        long resident = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        figures.residentKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
        return figures;
    }
    void Print(int level) const {
        std::printf(
            "{\"menu_after_level\": %d, \"objects\": %zu, \"listeners\": %zu, \"timers\": %zu, "
            "\"assets\": %zu, \"heap_bytes\": %zu, \"resident_kb\": %ld}\n",
            level, objects, listeners, timers, assets, heapBytes, residentKb);
        std::fflush(stdout);
    }
};

// What the heap gains over levels that load nothing new and hold no larger pile than one before. The
// loader keeps each asset for the run, so a level with a new piece kind or panel steps the heap once,
// and the physics buffers widen with the largest pile so far; a level with neither still adds its own
// save keys to the store's cache, a few hundred bytes. Anything kept per level beyond that, such as a
// record of every event, shows here.
class Creep {
public:
    static constexpr size_t kMostBytesPerLevel = 2048;

    void Add(const Figures& before, const Figures& after, bool largestPile) {
        if (after.assets != before.assets || largestPile) return;
        bytes_ += static_cast<long long>(after.heapBytes) - static_cast<long long>(before.heapBytes);
        ++levels_;
    }
    // False when the mean gain is over the bar; the figure is printed either way.
    bool Report() const {
        if (levels_ == 0) return true;
        const long long perLevel = bytes_ / levels_;
        std::printf("{\"heap_creep_bytes_per_level\": %lld, \"levels_weighed\": %d}\n", perLevel, levels_);
        if (perLevel <= static_cast<long long>(kMostBytesPerLevel)) return true;
        std::fprintf(stderr, "the heap grew %lld bytes a level over %d levels that brought nothing new\n",
                     perLevel, levels_);
        return false;
    }

private:
    long long bytes_ = 0;
    int levels_ = 0;
};

// Plays each level from the menu and goes back to it after the win, printing the figures there.
// The counts must come back to those after the first level that the next ones repeat, and the heap
// may grow only with content seen for the first time.
int PlayFromMenu(GameSession& game, LevelPlayer& player, int first, int last) {
    std::optional<Figures> settled;
    std::optional<Figures> previous;
    Creep creep;
    int mostPieces = 0;
    int failed = 0;
    for (int level = first; level <= last; ++level) {
        const LevelResult result = player.PlayFromHome();
        PrintResult(result);
        if (!result.won || !player.ReachWinDialog() || !player.TapButton("PanelWin(Clone)", "Btn_Home")) {
            std::fprintf(stderr, "level %d: not won, or its win dialog led nowhere\n", level);
            return 1;
        }
        // The way home may show an advertisement card, which stops time until it is closed.
        for (int i = 0; i < 60 && (!game.Find("Btn_Play") || game.Find("Card/Close")); ++i) {
            if (SceneObject* close = game.Find("Card/Close")) game.Tap(*close);
            game.RunFor(0.5);
        }
        game.RunFor(3);  // what the menu opens with settles
        const Figures now = Figures::Read(game);
        now.Print(level);
        // The menu's own widgets change over the first levels; from the tenth it is the same menu.
        if (level - first == 9) settled = now;
        if (settled && (now.objects != settled->objects || now.listeners != settled->listeners ||
                        now.timers != settled->timers))
            ++failed;
        if (level - first > 9) creep.Add(*previous, now, result.pieces > mostPieces);
        mostPieces = std::max(mostPieces, result.pieces);
        previous = now;
    }
    if (failed > 0) std::fprintf(stderr, "%d menus did not come back to the figures of the tenth\n", failed);
    const bool flat = creep.Report();
    return failed == 0 && flat ? 0 : 1;
}

// What draws the pictures, when there are to be any.
struct Drawing {
    Window window;
    std::unique_ptr<Renderer> renderer;
    std::filesystem::path folder;

    Drawing(const std::filesystem::path& to, Size size) : folder(to) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::filesystem::create_directories(folder);
        window.Open({.size = {size.width, size.height}});
        renderer = std::make_unique<Renderer>(RendererOptions{.size = {size.width, size.height}});
    }
    void Write(GameSession& game, const std::string& name) {
        game.SetDrawing(true);
        game.Step();
        WritePng(folder / (name + ".png"), renderer->ReadPixels());
        game.SetDrawing(false);
    }
};

// One line with every registered component type and how many of it the run made, so that a type
// that no template and no code path of the game reaches shows as 0.
void PrintCensus() {
    std::string line = "{\"census\": {";
    const char* separator = "";
    for (const auto& [name, count] : ComponentTypes::Census()) {
        line += separator;
        line += "\"" + name + "\": " + std::to_string(count);
        separator = ", ";
    }
    line += "}}\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

// Prints the census when the run ends, whichever way it ends.
struct CensusAtEnd {
    bool wanted = false;
    CensusAtEnd() = default;
    CensusAtEnd(const CensusAtEnd&) = delete;
    CensusAtEnd& operator=(const CensusAtEnd&) = delete;
    ~CensusAtEnd() {
        if (wanted) PrintCensus();
    }
};

int Run(int argc, char** argv) {
    CLI::App app("Plays the game headless through pointer events and reports each level.",
                 "velmora-playtest");
    std::string levels;
    std::string sizeText = "1080x1920";
    Size size;
    unsigned seed = 1;
    std::string shots;
    std::string screens;
    int64_t monkey = 0;
    std::string monkeyData;
    app.add_option("--levels", levels, "the levels to play, A-B");
    app.add_option("--size", sizeText, "the screen, WxH");
    app.add_option("--notch", size.notch, "pixels at the top of the screen outside its safe area");
    app.add_option("--seed", seed, "the player's random choices");
    app.add_option("--shots", shots, "a folder for a picture of each level and dialog");
    app.add_option("--screens", screens, "a folder for a picture of every page and panel");
    app.add_option("--monkey", monkey, "send this many random inputs instead of playing levels");
    app.add_option("--data", monkeyData, "the monkey's data folder, kept; a save is made when it has none");
    bool viaMenu = false;
    app.add_flag("--via-menu", viaMenu, "go back to the menu after every level and print its figures");
    std::string checkSave;
    app.add_option("--check-save", checkSave, "open the save of this data folder and check it");
    Start start;
    app.add_flag("--debug", start.debug, "start with the developer panel and open its log viewer");
    app.add_option("--content-server", start.contentServer,
                   "start on the update screen of this content server");
    CensusAtEnd census;
    app.add_flag("--census", census.wanted, "end with a line of how many components of each type were made");
    CLI11_PARSE(app, argc, argv);
    if (!checkSave.empty()) {
        Log::SetTerminalLevel(LogLevel::Warning);
        return CheckSave(checkSave);
    }
    if (monkey > 0) {
        Log::SetTerminalLevel(LogLevel::Warning);
        return RunMonkey(monkey, seed, monkeyData);
    }

    int first = 1;
    int last = 1;
    if (!ParseSize(sizeText, size)) {
        std::fprintf(stderr, "--size must be WxH\n");
        return 2;
    }
    if (screens.empty() && !ParseLevels(levels, first, last)) {
        std::fprintf(stderr, "--levels must be A-B with 1 <= A <= B\n");
        return 2;
    }

    // The engine writes warnings and failures to stderr; the results alone go to stdout.
    Log::SetTerminalLevel(LogLevel::Warning);
    int failures = 0;
    LogListener listener([&failures](LogLevel level, std::string_view) {
        if (level == LogLevel::Error || level == LogLevel::Failure) ++failures;
    });

    std::optional<Drawing> drawing;
    const std::string pictures = !screens.empty() ? screens : shots;
    if (!pictures.empty()) drawing.emplace(pictures, size);

    TempFolder data;
    // The screens start past the tutorial, which would hold the clock and frame single buttons.
    WriteSave(data.Path(), screens.empty() ? first : kFirstLevelWithoutTutorial, last - first + 1,
              !screens.empty());
    Renderer* renderer = drawing ? drawing->renderer.get() : nullptr;
    if (!screens.empty()) {
        int missing = 0;
        {
            GameSession game(SessionSettings(size, data.Path(), renderer));
            game.SetDrawing(false);
            game.Step(8);
            drawing->Write(game, "loading");
            game.RunFor(1);
            missing = TourScreens(game, [&](const std::string& name) { drawing->Write(game, name); });
        }
        // A first launch, which opens level 1 under the tutorial.
        TempFolder fresh;
        GameSession game(SessionSettings(size, fresh.Path(), renderer));
        game.SetDrawing(false);
        game.RunFor(4);
        drawing->Write(game, "tutorial");
        return missing == 0 && failures == 0 ? 0 : 1;
    }

    GameSession game(SessionSettings(size, data.Path(), renderer, start));
    game.SetDrawing(false);
    // Without pictures to take, the player keeps no list of the ones taken.
    std::function<void(const std::string&)> shot;
    if (drawing) shot = [&](const std::string& name) { drawing->Write(game, name); };
    if (!start.contentServer.empty() && !PassUpdateScreen(game, shot)) {
        std::fprintf(stderr, "the update screen of %s never led to the menu\n", start.contentServer.c_str());
        return 1;
    }
    game.RunFor(1);
    if (start.debug) {
        const bool opened = OpenLogViewer(game);
        game.RunFor(1);
        if (shot) shot("log_viewer");
        if (!opened || !CloseLogViewer(game)) {
            std::fprintf(stderr, "the developer panel's log viewer did not open and close\n");
            return 1;
        }
    }

    LevelPlayer player(game, seed, shot);
    if (viaMenu) return PlayFromMenu(game, player, first, last) == 0 && failures == 0 ? 0 : 1;
    bool allWon = true;
    int lost = 0;
    for (int level = first; level <= last; ++level) {
        const LevelResult result = level == first ? player.PlayFromHome() : player.PlayNext();
        PrintResult(result);
        lost += result.piecesLost;
        if (!result.won) {
            allWon = false;
            break;
        }
    }
    // The last win's dialog is seen to the end too.
    if (allWon && !player.ReachWinDialog()) {
        std::fprintf(stderr, "the win dialog of level %d never offered Next\n", last);
        allWon = false;
    }
    return allWon && lost == 0 && failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::Run(argc, argv);
}
