#pragma once

#include "feedback/common/held_state.h"

namespace cog {

/// Base of the simple hints, each a service `T` of its own that shows by holding a state.
template <class T>
class HintService : public AbstractService<T> {
public:
    /// Without a state from the scene, it takes the first below it.
    void OnWake() override {
        if (!hintState.state)
            hintState.FindUnder(this->Object());
    }

    bool isShow() const { return hintState.IsHeld(); }

    HeldState hintState{this};
};

} // namespace cog
