#pragma once

#include "feedback/windows/wind.h"
#include "meta/rank/lider_table.h"

namespace cog {

class ICombatManager;
class IDataMainManager;
class LigaSaver;
class RankOne;
class ScrollView;

/// What the leaderboard and its slice have in common: a league's heading over a list of rows.
class RankList : public WindMetaOne {
public:
    void OnCloseWind() override {}

    Template prefab_RankOne;
    ScrollView* scrollRect = nullptr;
    /// The league's name and badge.
    Text* textTitle = nullptr;
    Image* imageIcon1 = nullptr;

protected:
    int PlayerCups() const;
    /// The player's name and avatar, with these cups.
    BufLiderTable PlayerRow(int countCup) const;
    /// Replaces all that `content` holds by views of these rows, numbered from `firstPlace`.
    std::vector<RankOne*> Fill(SceneObject& content, const std::vector<BufLiderTable>& rows, int firstPlace);
    void Show(RankOne& view, const BufLiderTable& row, int place) const;
    /// Brings a point of the content to the middle of the view, as far as the list's ends allow.
    void ScrollTo(Vector2 localPosition);

    Injected<LigaSaver> ligaSaver{this};
    Injected<ICombatManager> combatManager{this};

private:
    Injected<IDataMainManager> dataMainManager{this};
    Injected<Container> diContainer{this};
};

} // namespace cog
