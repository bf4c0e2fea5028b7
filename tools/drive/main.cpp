/*
 * Boots the game on a headless platform, plays the commands from standard input and reports
 * whether the run succeeded. Size and seed are set between making the session and starting it,
 * since the engine is built from the platform in Start. The command table supplies the help text.
 */
#include "app/options.h"
#include "drive/commands.h"
#include "drive/script.h"
#include "drive/session.h"
#include "engine/core/log.h"
#include "engine/runtime/assets.h"
#include "scenes/game_catalog.h"

#include <iostream>

namespace cog {
namespace {

std::string CommandHelp() {
    std::string help = "Commands, one a line on standard input, each answered with a line of JSON:\n";
    for (const Command& command : Commands())
        help += fmt::format("  {:<26}  {}\n", fmt::format("{} {}", command.name, command.arguments),
                            command.summary);
    return help;
}

bool Drive(const Options& options) {
    RequireAssets();
    Session session(options.dataFolder.value());
    session.platform.screenSize = options.size.value_or(session.platform.screenSize);
    session.platform.seed = options.seed.value_or(session.platform.seed);
    session.Start(GameCatalog());
    const bool isAllOk = RunScript(session, std::cin, std::cout);
    session.Stop();
    // Read after Stop, so an error logged during shutdown also fails the run.
    return isAllOk && Log::ErrorCount() == 0;
}

} // namespace
} // namespace cog

int main(int argc, char** argv) {
    const cog::Program program{.name = "cogfield-drive",
                               .summary = "Plays Cogfield without a display, by commands.",
                               .epilogue = cog::CommandHelp(),
                               .isTool = true};
    return program.Run(argc, argv, cog::Drive);
}
