// The test player: the real game run headless on simulated time, played level after level through
// pointer events only, or walked through every page and panel it can reach for pictures of them.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/window/window.h"
#include "tests/app/game_session.h"
#include "tests/play/level_player.h"
#include "tests/play/screen_tour.h"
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
    PreferenceStore store;
    store.Open(folder);
    if (forScreens) {
        store.SetInt("LocalKeyProp1", 0);
        store.SetInt("LocalKeyTotalStar", 140);
        store.SetInt("LocalKeyStarChestBoxStar", 400);
        store.SetInt("LocalKeyPigGold", 900);
        store.SetInt("LocalKeypowerTime", static_cast<int>(std::time(nullptr)) + 600);
    }
    store.SetInt("LocalKeyLevelIndex", level);
    store.SetInt("LocalKeyisLaucherEntryLevel", 0);
    store.SetInt("LocalKeypower", forScreens ? 3 : std::max(5, levels + 1));
    store.Commit();
    store.Close();
}

GameSession::Settings SessionSettings(Size size, const std::filesystem::path& data, Renderer* renderer) {
    const float safeHeight = static_cast<float>(size.height - std::clamp(size.notch, 0, size.height));
    return {.width = size.width,
            .height = size.height,
            .safeArea = {0, 0, static_cast<float>(size.width), safeHeight},
            .dataFolder = data,
            .renderer = renderer};
}

void PrintResult(const LevelResult& result) {
    std::printf("{\"level\": %d, \"won\": %s, \"pieces\": %d, \"seconds_left\": %d, \"pieces_lost\": %d}\n",
                result.level, result.won ? "true" : "false", result.pieces, result.secondsLeft,
                result.piecesLost);
    std::fflush(stdout);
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

int Run(int argc, char** argv) {
    CLI::App app("Plays the game headless through pointer events and reports each level.",
                 "velmora-playtest");
    std::string levels;
    std::string sizeText = "1080x1920";
    Size size;
    unsigned seed = 1;
    std::string shots;
    std::string screens;
    app.add_option("--levels", levels, "the levels to play, A-B");
    app.add_option("--size", sizeText, "the screen, WxH");
    app.add_option("--notch", size.notch, "pixels at the top of the screen outside its safe area");
    app.add_option("--seed", seed, "the player's random choices");
    app.add_option("--shots", shots, "a folder for a picture of each level and dialog");
    app.add_option("--screens", screens, "a folder for a picture of every page and panel");
    CLI11_PARSE(app, argc, argv);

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

    GameSession game(SessionSettings(size, data.Path(), renderer));
    game.SetDrawing(false);
    game.RunFor(1);
    const auto shot = [&](const std::string& name) {
        if (drawing) drawing->Write(game, name);
    };

    LevelPlayer player(game, seed, shot);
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
