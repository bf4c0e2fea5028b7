#pragma once

#include "match/phases/match_hod.h"

namespace cog {

class GameSettingMM;
class IWindManager;
class ResMM;

/// A newcomer's first build phase, which the `TutorialCC` at or below it leads.
class Hod_Tutorial : public HodBeforeBattle {
public:
    void Enter() override;
    void Exit() override;

private:
    Injected<IWindManager> windManager{this};
    Injected<ResMM> resMM{this};
    Injected<GameSettingMM> gameSettingMM{this};
};

} // namespace cog
