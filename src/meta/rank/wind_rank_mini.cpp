/*
 * Shows how a win moved the player, using the opponents that WindMetaOne_Rank keeps in its static
 * list. UpdateParam starts it: a slice around the present place is cut and filled in, and a marker
 * is laid over the old place. The marker then glides to the new place, or stays if the place is
 * the same, and a timer closes the window.
 */
#include "meta/rank/wind_rank_mini.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "meta/common/children.h"
#include "meta/rank/rank_one.h"
#include "meta/rank/wind_rank.h"
#include "progress/savers/liga_saver.h"

namespace cog {
namespace {

/// The opponents shown on each side of the player.
constexpr int reach = 50;

} // namespace

int WindMetaOne_RankMini::Get_indexPL(int countCup) {
    const std::vector<BufLiderTable>& bots = WindMetaOne_Rank::list_BufLiderTable;
    // With 80 opponents who are all ahead, the search gives 80 and this makes it 79.
    return std::min(FirstRowBeaten(bots, countCup), static_cast<int>(bots.size()) - 1);
}

void WindMetaOne_RankMini::TryUpdateAll(int countCup_From) {
    const LigaTable& liga = ligaSaver->Get_LigaTable_fromCup(countCup_From);
    textTitle->SetText(liga.nameLiga);
    imageIcon1->sprite = liga.sprite;

    const std::vector<BufLiderTable>& bots = WindMetaOne_Rank::list_BufLiderTable;
    const int cupsNow = PlayerCups();
    const int indexPL = Get_indexPL(cupsNow);
    // Index 120 cuts out rows 69 to 169, and index 10 cuts out rows 0 to 59.
    const int skipped = std::max(0, indexPL - reach - 1);
    const int end = std::min(indexPL + reach, static_cast<int>(bots.size()));
    std::vector<BufLiderTable> rows(bots.begin() + skipped, bots.begin() + end);
    SortByCups(rows);
    // Both indexes are taken before the player's row goes in. From 5 to 25 cups among 30, 20 and
    // 10, the old index is 3 and the new one 1. The insertion makes four rows, so index 3 still
    // has a view.
    const int oldIndex = FirstRowBeaten(rows, countCup_From);
    const int newIndex = FirstRowBeaten(rows, cupsNow);
    rows.insert(rows.begin() + newIndex, PlayerRow(cupsNow));

    // Numbering goes on from the rows left out: with 69 skipped, the first view shows place 70.
    const std::vector<RankOne*> views = Fill(*gobContent, rows, skipped + 1);
    SceneObject& oldRow = views[oldIndex]->Object();
    Show(*mir_RankOneMy, rows[newIndex], skipped + newIndex + 1);
    mir_RankOneMy->Set_MyActive(true);

    RebuildLayout(scrollRect->Viewport());
    // Scrolling moves the rows, so the marker takes its position from the old row afterwards.
    ScrollTo(Vector2(oldRow.LocalPosition()));
    mir_RankOneMy->Object().SetPosition(oldRow.Position());
    if (oldIndex == newIndex)
        CloseSoon();
    else
        Glide(oldRow, views[newIndex]->Object());
}

void WindMetaOne_RankMini::OnCloseWind() {
    DestroyChildren(*gobContent);
}

void WindMetaOne_RankMini::Glide(SceneObject& oldRow, SceneObject& newRow) {
    SceneObject& marker = mir_RankOneMy->Object();
    marker.SetLocalScale(1.2f);
    const auto follow = [this, &marker, &oldRow, &newRow](float t) {
        // The list scrolls before the marker is placed, for the same reason, so the marker stays
        // level with the moving rows.
        ScrollTo(Vector2(glm::mix(oldRow.LocalPosition(), newRow.LocalPosition(), t)));
        marker.SetPosition(glm::mix(oldRow.Position(), newRow.Position(), t));
    };
    // The rows go together, so the glide ends with either.
    tween::Value(oldRow, 0, 1, 1, follow).OnComplete([this, &marker] {
        tween::Scale(marker, 1, 1);
        CloseSoon();
    });
}

void WindMetaOne_RankMini::CloseSoon() {
    tween::AfterReal(*this, 3, [this] { DoCloseWind(); });
}

} // namespace cog
