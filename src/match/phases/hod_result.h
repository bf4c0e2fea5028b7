#pragma once

#include "feedback/notices/just_manager.h"
#include "feedback/windows/wind_kinds.h"
#include "match/phases/match_hod.h"

namespace cog {

class ICombatManager;
class IDataMainManager;
class IWindManager;

/// The last phase of a match. It records the outcome and presents it; only a change of scene ends it.
class HodResult : public MatchHod {
protected:
    void Record(bool isWin);
    /// The verdict, then the window, and when there has been time to read that, the way out.
    Task Present(TypeUIJust verdict, TypeWind window, float readingSeconds, TypeUIJust wayOut);

private:
    Injected<IDataMainManager> dataMainManager{this};
    Injected<IUIJustManager> uiJustManager{this};
    Injected<IWindManager> windManager{this};
    Injected<ICombatManager> combatManager{this};
};

/// The opponent has no life left.
class Hod_Win : public HodResult {
public:
    void Enter() override;

private:
    Task ArenaWin();
};

/// The player has no life left.
class Hod_Lost : public HodResult {
public:
    void Enter() override;

private:
    Task ArenaLost();
};

} // namespace cog
