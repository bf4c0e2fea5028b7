#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace cog {

/// The running components that take one step of the frame, called in hierarchy order.
class StepList {
public:
    StepList(Steps step, void (Component::*call)()) : step(step), call(call) {}

    /// Lists the component if it takes this step. It drops out by itself once it stops running.
    void Offer(Component& component);
    void OrderChanged() { isSorted = false; }
    bool IsEmpty() const { return members.empty(); }

    /// Calls those listed now; one that joins meanwhile waits for the next pass.
    void RunPass();

private:
    bool Wants(const Component& component) const;
    void Tidy();

    Steps step;
    void (Component::*call)();
    std::vector<Ref<Component>> members;
    bool isSorted = true;
};

} // namespace cog
