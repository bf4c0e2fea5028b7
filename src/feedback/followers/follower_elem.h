#pragma once

#include "feedback/common/pooled_elem.h"
#include "feedback/followers/follower_kinds.h"

namespace cog {

/// A label on the screen that stands over something in the world.
class IFollowerElem : public IPooledElem {
public:
    virtual TypeUIFollower typeUIFollower() const = 0;
    /// From the target's position to the point that the label stands on.
    virtual Vector3 offsetMir() const = 0;
};

/// The standard label. Give its object a recipe of its own, since it is copied.
class OneFollowerElem : public PooledElem<IFollowerElem> {
public:
    TypeUIFollower typeUIFollower() const override { return _typeUIFollower; }
    Vector3 offsetMir() const override { return _offsetMir; }

    TypeUIFollower _typeUIFollower{};
    Vector3 _offsetMir;
};

} // namespace cog
