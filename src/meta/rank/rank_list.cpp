/*
 * Turns leaderboard rows into views under a scrolling content and moves that content to a chosen
 * point. The derived windows decide which rows to show and where the player's row goes. Fill does
 * not sort, so rows must come in their final order.
 */
#include "meta/rank/rank_list.h"

#include "engine/ui/scroll_view.h"
#include "foundation/helpers/scroll_rect_extensions.h"
#include "foundation/store/data_main_manager.h"
#include "meta/common/children.h"
#include "meta/rank/rank_one.h"
#include "progress/combat/combat_manager.h"

#include <algorithm>

namespace cog {

int RankList::PlayerCups() const {
    return dataMainManager->GetInt(DataMainPeremen::COMBAT_CupMy);
}

BufLiderTable RankList::PlayerRow(int countCup) const {
    return {.isPL = true,
            .indexImg = dataMainManager->GetInt(DataMainPeremen::COMBAT_AvatarIndexMy),
            .nameUser = dataMainManager->GetString(DataMainPeremen::COMBAT_NameMy),
            .countCup = countCup};
}

std::vector<RankOne*> RankList::Fill(SceneObject& content, const std::vector<BufLiderTable>& rows,
                                     int firstPlace) {
    DestroyChildren(content);
    std::vector<RankOne*> views;
    // The views keep the order of the rows, so a row's index also finds its view. With a first
    // place of 41, index 0 shows 41.
    for (int place = firstPlace; const BufLiderTable& row : rows) {
        views.push_back(&diContainer->Instantiate(prefab_RankOne, &content).Get<RankOne>());
        Show(*views.back(), row, place++);
    }
    return views;
}

void RankList::Show(RankOne& view, const BufLiderTable& row, int place) const {
    view.Show(row, place, combatManager->Get_Avatar(row.indexImg));
}

void RankList::ScrollTo(Vector2 localPosition) {
    Vector2 snap = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*scrollRect, localPosition);
    // The content hangs from its top edge.
    const Rect view = scrollRect->Viewport().LocalRect();
    // With a view from -300 to 300 and a content 1000 high, y stays within 300 to 700. For a
    // content shorter than the view the outer max wins, which keeps its top at the view's top.
    snap.y = std::max(view.max.y, std::min(snap.y, view.min.y + scrollRect->content->Size().y));
    scrollRect->content->Object().SetLocalPosition({snap, 0});
    // Otherwise a fling still under way would carry the list off again.
    scrollRect->velocity = {};
}

} // namespace cog
