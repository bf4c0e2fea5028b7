#pragma once

#include "engine/core/ref.h"

#include <optional>

namespace cog {

/// Lets a wait be called off by whoever holds its `CancelSource`. An empty token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;

    bool IsCancelled() const { return cancelled || life.IsGone(); }

private:
    friend class CancelSource;

    Ref<const Tracked> life;
    bool cancelled = false;
};

/// Hands out tokens and cancels them all at once, also when it is destroyed.
class CancelSource {
public:
    CancelSource() { Renew(); }

    CancelToken Token() const {
        CancelToken token;
        token.cancelled = !life;
        if (life)
            token.life = *life;
        return token;
    }

    /// Cancels the tokens handed out so far, and any asked for until `Renew`.
    void Cancel() { life.reset(); }

    /// Cancels the tokens handed out so far and returns a fresh one.
    CancelToken Renew() {
        life.emplace();
        return Token();
    }

private:
    std::optional<Tracked> life;
};

} // namespace cog
