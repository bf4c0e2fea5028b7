/*
 * Builds the row of arena pages and passes each page selection on to the battle button. `OnWake`
 * finds the paged view and subscribes to it, and `Init` then fills it.
 */
#include "meta/arenas/arena_cc.h"

#include "engine/injection/container.h"
#include "meta/arenas/arena_one.h"
#include "meta/arenas/but_pvp.h"
#include "meta/common/children.h"
#include "meta/entry/meta_mm.h"
#include "meta/paging/paginated_scroll_rect.h"
#include "progress/savers/arena_saver.h"

namespace cog {

void ArenaCC::OnWake() {
    paginatedScrollRect = &contentForArena->GetInParents<PaginatedScrollRect>();
    paginatedScrollRect->OnSelectedPageChanged.Add(*this,
                                                   [this](int iArena) { OnSelectedPageChanged(iArena); });
    paginatedScrollRect->OnStartDrag.Add(*this, [this] { OnStartDrag(); });
    paginatedScrollRect->OnClickCenter.Add(*this, [this] { OnClickCenter(); });
}

void ArenaCC::Init(int indexArenaCurent_SET) {
    DestroyChildren(*contentForArena);
    list_ArenaOne.clear();
    list_Rect.clear();

    int cupsToOpen = 0;
    for (const ArenaTable& table : arenaSaver->Get_ArenaTableS()) {
        const int gate = table.viewArena_whenOpenArena;
        // A gate names another arena that must be open before this one gets a page; 0 means no
        // gate.
        if (gate != 0 && !arenaSaver->Get_ArenaSave(gate).isOpen)
            continue;
        auto& page = diContainer->Instantiate(prefab_ArenaOne, contentForArena).Get<ArenaOne>();
        // A running total over the pages shown: steps of 0, 50 and 100 give 0, 50 and 150.
        cupsToOpen += table.plusCup_forOpenArena;
        page.Init(table.numberArena - 1, cupsToOpen, *this);
        list_ArenaOne.push_back(&page);
        list_Rect.push_back(&UiRect::Of(page.Object()));
    }

    paginatedScrollRect->Init(indexArenaCurent_SET, list_Rect);
    // Must be set before the call below, which would otherwise return early and leave the button
    // undrawn.
    isInit = true;
    OnSelectedPageChanged(indexArenaCurent_SET);
}

void ArenaCC::OnSelectedPageChanged(int iArena) {
    if (!isInit)
        return;
    indexArenaCurent = iArena;
    metaMM->butPVP->UpdateButton(iArena);
}

} // namespace cog
