#pragma once

#include "match/cells/hod_cell.h"

// The cells on which nothing stands yet. Work does nothing to them.

namespace cog {

/// Grass, which takes fields, buildings, camps and towers.
class HodCell_empty : public HodCell {
public:
    bool isCanUseCard(TypeCard typeCard) const override;
};

/// Open water, which takes what is built at sea.
class HodCell_Sea : public HodCell {
public:
    bool isCanUseCard(TypeCard typeCard) const override;
};

/// Wilderness, which must first be opened as grass or as sea.
class HodCell_Lock : public HodCell {
public:
    void Enter(TypeCell typeCell) override;
    bool isCanUseCard(TypeCard typeCard) const override { return UseOf(typeCard) == CardUse::OnLock; }

private:
    void Play(TypeCard typeCard) override;
};

} // namespace cog
