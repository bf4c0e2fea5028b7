#pragma once

#include "foundation/base/abstract_behaviour.h"

namespace cog {

/// What breaks: a cluster of boxes around the blast, or the whole mesh as a grid.
enum class TypeBreakOb { part = 0, all = 10 };

/// What a piece shows from behind: nothing, its surface turned inside out, or that moved inward by the wall's
/// width and joined to the front along the cuts.
enum class TypeBackWall { not_ = 0, thin = 10, fat = 20 };

/// How an object breaks.
class IBreakObTarget {
public:
    virtual ~IBreakObTarget() = default;

    /// Whether the object is destroyed. If not, a break of a part leaves it the rest of its mesh.
    virtual bool IS_NEED_DEL_OB() const = 0;
    /// The back wall of the fragments, and that of the rest.
    virtual TypeBackWall TYPE_BACK_WALL_OSKOL() const = 0;
    virtual TypeBackWall TYPE_BACK_WALL_STAND() const = 0;
    /// In the mesh's units.
    virtual float WIDTH_WALL() const = 0;
    virtual TypeBreakOb TYPE_BREAK_OB() const = 0;
    /// How many boxes the cluster reaches in each direction, counting the one at the blast.
    virtual int COUNT_POWER_BOX() const = 0;
    /// The edge of a box, in world units.
    virtual float LENGTH_POWER_BOX() const = 0;
};

/// Makes an object with a mesh and a renderer breakable.
class BreakObTarget : public AbstractBehaviour, public IBreakObTarget {
public:
    bool IS_NEED_DEL_OB() const override { return isNeedDelOb; }
    TypeBackWall TYPE_BACK_WALL_OSKOL() const override { return typeBackWallOskol; }
    TypeBackWall TYPE_BACK_WALL_STAND() const override { return typeBackWallStand; }
    float WIDTH_WALL() const override { return widthWall; }
    TypeBreakOb TYPE_BREAK_OB() const override { return typeBreakOb; }
    int COUNT_POWER_BOX() const override { return countPowerBox; }
    float LENGTH_POWER_BOX() const override { return lengthPowerBox; }

    bool isNeedDelOb = true;
    TypeBackWall typeBackWallOskol = TypeBackWall::fat;
    TypeBackWall typeBackWallStand = TypeBackWall::thin;
    float widthWall = 0.2f;
    TypeBreakOb typeBreakOb = TypeBreakOb::part;
    int countPowerBox = 5;
    float lengthPowerBox = 1.5f;
};

} // namespace cog
