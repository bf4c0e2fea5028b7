#pragma once

#include "meta/rank/rank_list.h"

namespace cog {

/// After a win: the leaderboard around the player, whose row glides from its old place to its new one. The
/// window closes by itself.
class WindMetaOne_RankMini : public RankList {
public:
    void OnOpenWind() override {}
    /// Lets go of the rows: a closed window shows nothing, and each opening builds them anew.
    void OnCloseWind() override;

    using RankList::UpdateParam;
    /// Takes the player's cups from before the win.
    void UpdateParam(int countCupFrom, int) override { TryUpdateAll(countCupFrom); }
    void TryUpdateAll(int countCup_From);
    /// The index of the first opponent with no more cups than these, or else of the last; -1 without any.
    static int Get_indexPL(int countCup);

    SceneObject* gobContent = nullptr;
    /// The marker: a copy of the player's row that floats over the list.
    RankOne* mir_RankOneMy = nullptr;

private:
    void Glide(SceneObject& oldRow, SceneObject& newRow);
    void CloseSoon();
};

} // namespace cog
