/*
 * Turns a command line into a running game. `RunGame` leaves parsing and error messages to
 * `Program::Run`, which calls back into `Play`; that builds lock, window, platform and engine,
 * each before what needs it, and stays in the window loop. Whatever `Play` throws ends as one line
 * on standard error and exit code 1.
 */
#include "app/game.h"

#include "app/options.h"
#include "engine/runtime/assets.h"
#include "engine/storage/folder_lock.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_loop.h"

namespace cog {
namespace {

constexpr const char* programName = "cogfield";

void Play(const Options& options, SceneCatalog (*catalog)()) {
    // Comes before the window, whose icon is already an asset.
    RequireAssets();
    const auto dataFolder = options.dataFolder ? *options.dataFolder : UserDataFolder(programName);
    // Declared before the engine, so it is released only after the engine is gone.
    const FolderLock lock(dataFolder);
    Window window({.title = "Cogfield",
                   .applicationId = programName,
                   .icon = Sprite::Find("brand/app_icon"),
                   .size = options.size});
    DesktopPlatform platform(dataFolder, window.ScreenSize());
    Engine engine(platform);
    engine.Boot(catalog());
    RunInWindow(engine, window);
}

} // namespace

int RunGame(int argc, const char* const* argv, SceneCatalog (*catalog)()) {
    const Program program{
        .name = programName,
        .summary = "Cogfield: build a field, wind its harvester, and send your army to battle.",
        .epilogue = "By default progress is kept in ~/.local/share/cogfield, and the window is\n"
                    "as large as fits the display."};
    return program.Run(argc, argv, [&](const Options& options) {
        Play(options, catalog);
        return true;
    });
}

} // namespace cog
