#pragma once

#include "engine/physics3d/collider3d.h"

namespace cog::physics3d {

/// Remembers which colliders touch or overlap, and tells those that have just begun to.
class Meetings {
public:
    /// Records that the two meet in this step. Saying so twice does no harm.
    void Note(Collider3D& first, Collider3D& second);
    /// Ends the step, and raises the events of the pairs that did not meet in the step before.
    void Report();
    /// Whatever a disabled collider meets when it is back, it meets anew.
    void Forget(const Collider3D& collider);

private:
    struct Pair {
        Collider3D* first;
        Collider3D* second;
        bool isTrigger;
        bool isNew = true;
        bool isCurrent = true;
        bool isFirstGone = false;
        bool isSecondGone = false;

        bool IsBroken() const { return isFirstGone || isSecondGone; }
    };

    std::vector<Pair> pairs;
};

} // namespace cog::physics3d
