#pragma once

#include "foundation/base/abstract_behaviour.h"

namespace cog {

/// What the match state calls when a match has ended. It looks for one among its children.
class ICombatWinLost {
public:
    virtual void Set_Win() = 0;
    virtual void Set_Lost() = 0;

protected:
    ~ICombatWinLost() = default;
};

/// The result hook of a game in which results have no consequences.
class CombatWinLost_STD : public AbstractBehaviour, public ICombatWinLost {
public:
    void Set_Win() override {}
    void Set_Lost() override {}
};

} // namespace cog
