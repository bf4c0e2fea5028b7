#pragma once

#include "match/cells/hod_cell.h"

namespace cog {

/// A field: each pass yields its resources, until the stock is used up and the cell is free again.
class HodCell_Res : public HodCell {
public:
    void Enter(TypeCell typeCell) override;
    bool isCanUseCard(TypeCard typeCard) const override;

private:
    void Work() override;

    int countRes = 10;
    bool isResInfinity = false;
};

} // namespace cog
