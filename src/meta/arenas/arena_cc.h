#pragma once

#include "engine/injection/injected.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

class ArenaOne;
class ArenaSaver;
class MetaMM;
class PaginatedScrollRect;
class UiRect;

/// The arena carousel: one page for each arena that the player may see, at the index of its number less one.
/// It keeps the battle button in step with the selected page.
class ArenaCC : public AbstractBehaviour {
public:
    void OnWake() override;

    /// Builds the pages, once for each visit, and starts on this one.
    void Init(int indexArenaCurent_SET);
    ArenaOne& Get_MArenaCurent() const { return Get_MArena(indexArenaCurent); }
    ArenaOne& Get_MArena(int indexArena) const { return *list_ArenaOne.at(indexArena); }
    void WasOpenArena_current() { OnSelectedPageChanged(indexArenaCurent); }

    /// The handlers of the paged view's events. They do nothing before `Init`.
    void OnSelectedPageChanged(int iArena);
    void OnStartDrag() { OnSelectedPageChanged(indexArenaCurent); }
    /// Only the battle button starts a match.
    void OnClickCenter() {}

    /// Carries an `ArenaOne`.
    Template prefab_ArenaOne;
    /// The content of the paged view.
    SceneObject* contentForArena = nullptr;

    PaginatedScrollRect* paginatedScrollRect = nullptr;
    std::vector<ArenaOne*> list_ArenaOne;

private:
    Injected<ArenaSaver> arenaSaver{this};
    Injected<Container> diContainer{this};
    Injected<MetaMM> metaMM{this};

    int indexArenaCurent = -1;
    std::vector<UiRect*> list_Rect;
    bool isInit = false;
};

} // namespace cog
