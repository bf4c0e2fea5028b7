#pragma once

#include "foundation/phases/hod_manager.h"

namespace cog {

/// A phase of the match. Unless it says otherwise it is part of the play, has nothing to clear away, and
/// ignores requests for another phase.
class MatchHod : public Hod {
public:
    bool isFirst() const override { return false; }
    bool isPlayGame() const override { return true; }
    void Exit() override {}
    void Dispose() override {}
    void TrySwichHod(HodKind /*wanted*/) override {}
};

/// A phase in which the armies are raised. It gives way to the battle when asked.
class HodBeforeBattle : public MatchHod {
public:
    void TrySwichHod(HodKind wanted) override;
};

} // namespace cog
