/*
 * Words a game's start and finish as lines of text and passes them to the virtual Report, so a
 * derived class can redirect them without repeating the wording.
 */
#include "platform/publisher/offline_quillet.h"

#include "engine/core/log.h"

namespace cog {

void OfflineQuillet::OnGameStarted(int levelNumber) {
    Report(fmt::format("game started: level {}", levelNumber));
}

void OfflineQuillet::OnGameFinished(bool levelComplete, float score, int levelNumber) {
    Report(fmt::format("game finished: level {}, complete {}, score {}", levelNumber, levelComplete, score));
}

void OfflineQuillet::Report(std::string event) {
    Log::Info("Quillet: {}", event);
}

} // namespace cog
