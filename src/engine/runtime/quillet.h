#pragma once

#include <functional>

namespace cog {

/// The publisher's analytics and consent SDK.
class Quillet {
public:
    using InitFinished = std::function<void(bool adConsent, bool trackingConsent)>;

    virtual ~Quillet() = default;

    /// Calls back once, on the main thread, when the consent flow is over: possibly before this returns.
    virtual void SubscribeOnInitFinishedEvent(InitFinished callback) = 0;
    virtual void OnGameStarted(int levelNumber) = 0;
    virtual void OnGameFinished(bool levelComplete, float score, int levelNumber) = 0;
};

} // namespace cog
