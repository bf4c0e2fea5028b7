#pragma once

#include "match/cells/hod_cell_vacant.h"

namespace cog {

/// Holds a cell's behaviours, makes each when it is first needed, and switches between them.
class HodCellCC : public AbstractBehaviour {
public:
    /// Adopts the behaviours that are below it already, and begins as grass.
    void Init(CellOne& cellOne1);

    /// Leaves the current behaviour and enters the `T`, even when they are the same one.
    template <class T>
    void SwitchHod(TypeCell typeCell) {
        HodCell& next = Obtain<T>();
        current_HodCell->Exit();
        current_HodCell = &next;
        next.Enter(typeCell);
    }
    /// Switches to the behaviour of an unlocked kind; throws `out_of_range` for any other.
    void SwitchToFamilyOf(TypeCell typeCell);

    template <class T>
    bool IsCurrentHod() const {
        return dynamic_cast<const T*>(current_HodCell) != nullptr;
    }
    HodCell& Get_current_HodCell() const { return *current_HodCell; }

    void OnDestroy() override;

private:
    template <class T>
    HodCell& Obtain() {
        for (HodCell* behaviour : list_HodCell)
            if (dynamic_cast<T*>(behaviour))
                return *behaviour;
        return Adopt(Object().Add<T>());
    }
    HodCell& Adopt(HodCell& behaviour);

    std::vector<HodCell*> list_HodCell;
    HodCell* current_HodCell = nullptr;
    CellOne* cellOne = nullptr;
};

} // namespace cog
