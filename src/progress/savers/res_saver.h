#pragma once

#include "engine/graphics/sprite.h"
#include "feedback/fly/fly_kinds.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// Whether the player has unlocked a resource, and how much of it they hold.
struct ResSave {
    TypeRes typeRes = TypeRes::not_;
    bool isOpenRes = false;
    /// Belongs to the current match.
    int countRes = 0;

    auto Fields() {
        return std::array{Field{"typeRes", &typeRes}, Field{"isOpenRes", &isOpenRes},
                          Field{"countRes", &countRes}};
    }
};

/// A resource: its icon, and how it flies to its counter.
struct ResTable {
    TypeRes typeRes = TypeRes::not_;
    ResSave ResSaveBegin;
    std::string name_Res;
    Sprite mySprite;
    TypeUIFly typeUIFly = TypeUIFly::not_;
    TypeUIFly_target typeUIFly_target = TypeUIFly_target::not_;
    /// The experience at which the end of a match unlocks it.
    int experienceForOpen = -1;
};

struct IOnChangeRes : Hook<IOnChangeRes> {};

/// The resources, and the player's purse in the current match.
class ResSaver : public AbstractSaver<TypeRes, ResSave, ResTable, ResSaver> {
public:
    ResSaver() : AbstractSaver(&ResTable::typeRes, &ResTable::ResSaveBegin, &ResSave::typeRes) {}

    /// Counts change several times a second, so this waits for the disk only when a resource was unlocked.
    bool Save() override;
    /// Empties the purse, and saves.
    void ResetOnlyCount();

    const ResTable& Get_ResTable(TypeRes kind) const { return Get_Table(kind); }
    const std::vector<ResTable>& Get_ResTableS() const { return xxxTableS; }
    ResSave& Get_ResSave(TypeRes kind) { return Get_Save(kind); }
    std::vector<ResSave>& Get_ResSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeRes> OnChangeRes;

private:
    /// One bit for each record that was open at the last save; nothing before the first.
    std::optional<std::uint64_t> savedOpenBits;
};

} // namespace cog
