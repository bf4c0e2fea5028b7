#pragma once

#include "match/cells/hod_cell.h"

namespace cog {

class GameSettingMM;
class KrugMM;

/// A camp or tower. It grows a unit in four passes, or two in the tutorial, until it is full. Its own card
/// raises its level, and an upgrade card its tier.
class HodCell_Unit : public HodCell {
public:
    void Enter(TypeCell typeCell) override;
    void Exit() override;
    void DoWorkMy() override;
    void DoWorkEnemy() override;
    void SetUnitCurent(int lvl, int countUnitMax, int countUnitCurent) override;
    bool isCanUseCard(TypeCard typeCard) const override;

private:
    void Play(TypeCard typeCard) override;
    bool RaisesLevel(TypeCard typeCard) const;
    /// The kind that this card would upgrade the cell to; nothing when there is none, or it is not yet open.
    std::optional<TypeCell> UpgradeBy(TypeCard typeCard) const;

    bool IsFull() const;
    /// One pass towards the next unit; true when that is complete.
    bool Grow();
    void ShowCount() const;

    Injected<KrugMM> krugMM{this};
    Injected<GameSettingMM> gameSettingMM{this};
    /// How far the next unit has grown, from 0 to 1.
    float procentDone = 0;
};

} // namespace cog
