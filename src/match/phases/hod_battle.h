#pragma once

#include "engine/tasks/cancel.h"
#include "feedback/notices/just_manager.h"
#include "match/phases/match_hod.h"

namespace cog {

class CellMM;
class IDataMainManager;
class IWindManager;
class PropsMM;
class UnitMM;

/// One fight between the two armies. It costs the loser a life, and leads to the next build phase or to the
/// end of the match.
class Hod_Battle : public MatchHod {
public:
    void Enter() override;
    void Exit() override;
    void Dispose() override { cts.Cancel(); }

private:
    Task BattleProcess();
    /// Clears the field, brings the armies on and sets them on each other.
    Task Deploy();
    Task Announce(TypeUIJust notice, float seconds);
    Task ReturnToBoards();
    /// Tells whether it was that side's last.
    bool TakeLife(bool isMy);

    Injected<IDataMainManager> dataMainManager{this};
    Injected<IUIJustManager> uiJustManager{this};
    Injected<CellMM> cellMM{this};
    Injected<UnitMM> unitMM{this};
    Injected<IWindManager> windManager{this};
    Injected<PropsMM> propsMM{this};
    CancelSource cts;
};

} // namespace cog
