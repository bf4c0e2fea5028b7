#pragma once

#include "engine/runtime/quillet.h"

#include <string>

namespace cog {

/// Stands in for the publisher's SDK: it is ready at once, has neither consent, and sends nothing anywhere.
class OfflineQuillet : public Quillet {
public:
    void SubscribeOnInitFinishedEvent(InitFinished callback) override { callback(false, false); }
    void OnGameStarted(int levelNumber) override;
    void OnGameFinished(bool levelComplete, float score, int levelNumber) override;

protected:
    /// Writes the event to the log.
    virtual void Report(std::string event);
};

} // namespace cog
