#pragma once

#include "engine/tasks/cancel.h"
#include "feedback/windows/wind.h"

namespace cog {

class ArenaSaver;
class IDataMainManager;
class ISceneManager;
class WindMetaMM;

/// Shows the chosen arena for a few seconds, as if in search of an opponent, and loads the battle.
class Wind_FindOpponent : public WindMetaOne {
public:
    void OnOpenWind() override;
    void OnCloseWind() override {}

    Text* textArena = nullptr;
    Image* imageMain = nullptr;

private:
    Injected<ISceneManager> sceneManager{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ArenaSaver> arenaSaver{this};
    Injected<WindMetaMM> windManager{this};
};

/// Stands in for the search while the device has no network, and hands back to it when that returns.
class Wind_NoInter : public WindMetaOne {
public:
    void OnOpenWind() override { Run(NoInter()); }
    void OnCloseWind() override { cts.Cancel(); }

    Task NoInter();

private:
    Injected<WindMetaMM> windManager{this};
    CancelSource cts;
};

} // namespace cog
