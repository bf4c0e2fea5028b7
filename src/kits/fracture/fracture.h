#pragma once

#include "kits/fracture/blast_shape.h"
#include "kits/fracture/break_ob.h"

namespace cog {

/// The cutting of one object into pieces, box by box. It works on a copy of the mesh and of the settings, so
/// it may be spread over frames whatever becomes of the object meanwhile.
class Fracture {
public:
    /// A cluster of cubes around a point of the world.
    static Fracture AroundPoint(const IBreakObTarget& target, SceneObject& object, Vector3 posMirBoom,
                                const BlastShape& shape);
    /// A grid over the whole mesh, with as many cells on each axis as fit along x.
    static Fracture Whole(const IBreakObTarget& target, SceneObject& object);

    /// In the mesh's coordinates, in the order in which they are to be cut.
    std::span<const Bounds> Boxes() const { return boxes; }
    /// The fragment that a box makes; nothing when it holds no vertex.
    std::optional<ParamBreakObFactory> CreatBox(const Bounds& box);
    /// What no box has taken; nothing when no box took anything.
    std::optional<ParamMeshBreakOb> Remainder() const;

private:
    Fracture(const IBreakObTarget& target, SceneObject& object);

    Ref<SceneObject> object;
    Mesh mesh;
    MaterialList materials;
    TypeBackWall fragmentWall;
    TypeBackWall remainderWall;
    float widthWall;
    /// Where the object was when last seen.
    Vector3 position;
    Quaternion rotation;
    /// The scale that the fragments take.
    Vector3 _Scale;
    /// The edge of a box in the mesh's units.
    float lengthPowerBox;

    std::vector<Bounds> boxes;
    /// Every vertex that a box has selected, once for each such box.
    std::vector<int> Buf_ListAllVerticesOld;
    bool isOblomok = false;
};

} // namespace cog
