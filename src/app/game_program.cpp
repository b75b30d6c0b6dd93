/*
 * Starts the game and runs it to its end. RunGame makes the data folder, opens the window, builds
 * the renderer and the engine on the window's size, connects the game to them, loads the first
 * scene and hands control to the window host. It returns 0 after a normal run and 1 when the
 * folder, the content or any step that throws stops the start.
 */
#include "app/game_program.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include "app/component_list.h"
#include "app/foundation_start.h"
#include "app/game_links.h"
#include "app/launch_script.h"
#include "engine/base/log.h"
#include "engine/host/standard_modules.h"
#include "engine/host/window_host.h"
#include "engine/render/renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/window/window.h"
#include "platform/platform_components.h"

namespace velmora {
namespace {

constexpr const char* kMainScene = "velmoraScene";

// Makes the data folder; a reason when it cannot.
std::string MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    // Catches a path that is there but names something other than a folder.
    if (!std::filesystem::is_directory(folder)) return "it is not a folder";
    return {};
}

// The window's icon, drawn by the content build; none when the content lacks it.
Bitmap WindowIcon() {
    std::ifstream file(ResourceStore::DefaultFolder() / "Sprite/UI/app_icon.png", std::ios::binary);
    if (!file) return {};
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A picture that cannot be decoded costs only the icon: the error becomes a warning and the
    // window opens without one.
    try {
        return DecodeImage(bytes, "app_icon.png");
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return {};
    }
}

}  // namespace

int RunGame(const Options& options) {
    if (const std::string problem = MakeFolder(options.dataFolder); !problem.empty()) {
        std::cerr << "velmora: cannot make the data folder " << options.dataFolder.string() << ": " << problem
                  << "\n";
        return 1;
    }
    // The terminal is the player's or the operator's: the developer's lines only when asked for.
    Log::SetTerminalLevel(options.debug ? LogLevel::Info : LogLevel::Warning);
    try {
        // The window, renderer and engine are locals in this order, so they are destroyed in
        // reverse: the engine goes while the renderer it was given still exists.
        Window window;
        WindowOptions windowOptions;
        // The width alone decides; a height given without a width is ignored.
        if (options.width > 0) windowOptions.size = {options.width, options.height};
        windowOptions.icon = WindowIcon();
        window.Open(windowOptions);
        // Read after opening, and given to both the renderer and the engine so that the two agree
        // on the size.
        const PixelSize size = window.LogicalSize();
        Renderer renderer(RendererOptions{.size = size});

        EngineSettings settings;
        // A new seed for each run.
        settings.seed = std::random_device{}();
        settings.screenWidth = size.width;
        settings.screenHeight = size.height;
        settings.dataFolder = options.dataFolder;
        Engine engine(std::move(settings));
        AddStandardModules(engine, {.dataFolder = options.dataFolder, .renderer = &renderer});
        AddLocalPlatform(engine, options.dataFolder);
        RegisterComponentTypes();
        // Needs the engine made above, and must come before the game links.
        StartFoundation(options);
        StartGameLinks();
        *LaunchScript::debugBuild = options.debug;

        World& world = engine.GetWorld();
        // Both scenes are checked before either is loaded, so missing content ends with a clear
        // message at the start and not later, on the way to the main scene.
        for (const std::string& scene : {std::string(kMainScene), FirstScene(options)}) {
            if (!world.HasTemplate(scene)) {
                std::cerr << "velmora: the game's content is missing: there is no scene \"" << scene
                          << "\"\n";
                return 1;
            }
        }
        world.LoadScene(FirstScene(options));
        WindowHost host(engine, window, renderer);
        host.Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace velmora
