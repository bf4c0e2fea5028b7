#pragma once

#include "meta/rank/rank_list.h"

#include <filesystem>

namespace cog {

/// The Rank tab: the player among the generated opponents of their league, who are kept in a file until the
/// league changes.
class WindMetaOne_Rank : public RankList {
public:
    /// The opponents, as last loaded or generated.
    static inline std::vector<BufLiderTable> list_BufLiderTable;

    static std::filesystem::path FilePath();

    void OnWake() override;
    void OnStart() override { TryUpdateAll(); }
    void OnOpenWind() override;

    /// A file that cannot be read leaves no opponents, and a warning in the log.
    void Load();
    void Save() const;
    /// Generates and saves the opponents of a league.
    void Set_BufLiderTable(int lvlLiga);
    /// Builds the rows if the player's cups have changed, and otherwise refreshes the player's row.
    void TryUpdateAll();
    /// Scrolls to the player's row.
    void SetPosVisual();

private:
    void BuildRows();

    /// The cups that the rows were built for.
    int currentThisCup = -100;
    int lvlLiga_Current = BufLiderTableList::noLiga;
    SceneObject* GOB_PL = nullptr;
};

} // namespace cog
