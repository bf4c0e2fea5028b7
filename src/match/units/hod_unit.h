#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/base/abstract_behaviour.h"

#include <vector>

namespace cog {

class UnitOne;

/// One thing that a unit can be doing.
class HodUnit : public AbstractBehaviour {
public:
    virtual void Init(UnitOne& unitOne1) { unitOne = &unitOne1; }
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Dispose() = 0;

protected:
    /// Lets the unit push and be pushed, or makes it stand still where others pass through it.
    void BecomeSolid() const;
    void BecomeGhost() const;

    UnitOne* unitOne = nullptr;
};

/// Stands at ease, before a fight and after it.
class HodUnit_Begin : public HodUnit {
public:
    void Enter() override;
    void Exit() override {}
    void Dispose() override {}
};

/// Has fallen, and is in nobody's way.
class HodUnit_Die : public HodUnit {
public:
    void Enter() override;
    void Exit() override {}
    void Dispose() override {}
};

/// Holds a unit's behaviours, of which one is current. It needs a `HodUnit_Begin`, and adds any other that
/// the template lacks when it is first wanted.
class HodUnitCC : public AbstractBehaviour {
public:
    void Init(UnitOne& unitOne1);

    /// Switching to the current behaviour leaves it and enters it again.
    template <class T>
    void SwitchHod() {
        for (HodUnit* hod : list_HodUnit)
            if (dynamic_cast<T*>(hod))
                return SwitchTo(*hod);
        SwitchTo(Adopt(Object().Add<T>()));
    }

    template <class T>
    bool IsCurrentHod() const {
        return dynamic_cast<const T*>(current_HodUnit) != nullptr;
    }
    HodUnit* Get_current_HodUnit() const { return current_HodUnit; }

    void OnDestroy() override;

private:
    HodUnit& Adopt(HodUnit& hod);
    void SwitchTo(HodUnit& hod);

    std::vector<HodUnit*> list_HodUnit;
    HodUnit* current_HodUnit = nullptr;
    UnitOne* unitOne = nullptr;
};

} // namespace cog
