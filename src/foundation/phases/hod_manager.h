#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/phases/first_of_type.h"
#include "foundation/phases/hod.h"

namespace cog {

/// After every switch, with the phase just entered. The first phase is not announced.
struct IOnChangeHod : Hook<IOnChangeHod, Hod&> {};

/// The phases of a match as outsiders see them.
class IHodManager {
public:
    virtual ~IHodManager() = default;

    /// Asks the current phase to give way to the one of type `T`.
    template <class T>
    void TrySwichHod() {
        if (Hod* current = CurrentHod())
            current->TrySwichHod(HodKind::Of<T>());
    }

    template <class T>
    bool IsCurrentHod() const {
        return dynamic_cast<T*>(CurrentHod()) != nullptr;
    }

    /// Null until the manager has started.
    virtual Hod* CurrentHod() const = 0;

    ObserverList<IOnChangeHod> OnChangeHod;
};

/// Runs the phases that are active on and below its object when it starts, one at a time.
class HodManager : public AbstractService<IHodManager>, public IHodManager {
public:
    /// Switches to the first phase of type `T`, even from itself. Throws, changing nothing, when there is
    /// none.
    template <class T>
    void SwitchHod() {
        SwitchTo(FirstOfType<T>(list_Hod));
    }

    void TEST_WIN() {}
    Hod* CurrentHod() const override { return current_Hod.Get(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    void SwitchTo(Hod& target);

    std::vector<Hod*> list_Hod;
    Ref<Hod> current_Hod;
};

} // namespace cog
