#pragma once

#include "foundation/base/abstract_behaviour.h"

namespace cog {

class HodManager;

/// The type of a phase, as a value that a virtual operation can take.
class HodKind {
public:
    template <class T>
    static HodKind Of() {
        return HodKind(typeKey<T>);
    }

    template <class T>
    bool Is() const {
        return type == &typeKey<T>;
    }

private:
    explicit HodKind(const TypeKey& type) : type(&type) {}

    const TypeKey* type;
};

/// One phase of a match. It sits on or below the object of the `HodManager` that runs it.
class Hod : public AbstractBehaviour {
public:
    /// Whether the manager starts in this phase.
    virtual bool isFirst() const = 0;
    virtual bool isPlayGame() const = 0;

    virtual void Init(HodManager& hodManager1) { hodManager = &hodManager1; }
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Once, after the last `Exit`, as the manager goes away.
    virtual void Dispose() = 0;
    /// An outside request for another phase, to grant by `hodManager->SwitchHod` or to ignore.
    virtual void TrySwichHod(HodKind wanted) = 0;

protected:
    HodManager* hodManager = nullptr;
};

} // namespace cog
