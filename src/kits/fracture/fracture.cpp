/*
 * Cuts a copied mesh into fragments by boxes laid out in the mesh's own coordinates. AroundPoint
 * and Whole lay out the boxes, and CreatBox then turns one box at a time into spawn data while
 * recording the vertices it took. Remainder builds a mesh from the vertices left over, so it has
 * to be called after the last cut.
 */
#include "kits/fracture/fracture.h"

namespace cog {

// The box edge is brought from world to mesh units by the x scale alone: an edge of 1.5 on an
// object scaled by 1.5 under a parent scaled by 2 becomes 0.5. It relies on _Scale being declared,
// and so initialised, before lengthPowerBox.
Fracture::Fracture(const IBreakObTarget& target, SceneObject& object)
    : object(object),
      mesh(object.Get<MeshHolder>().GetMesh()),
      materials(object.Get<MeshRenderer>().Materials()),
      fragmentWall(target.TYPE_BACK_WALL_OSKOL()),
      remainderWall(target.TYPE_BACK_WALL_STAND()),
      widthWall(target.WIDTH_WALL()),
      position(object.Position()),
      rotation(object.Rotation()),
      _Scale(object.LocalScale() * (object.Parent() ? object.Parent()->LocalScale() : Vector3(1))),
      lengthPowerBox(target.LENGTH_POWER_BOX() / _Scale.x) {}

Fracture Fracture::AroundPoint(const IBreakObTarget& target, SceneObject& object, Vector3 posMirBoom,
                               const BlastShape& shape) {
    Fracture fracture(target, object);
    // Meant for models that are made with z up and stand at (270, y, 0), or are merely tilted about x.
    const Vector3 euler = object.Euler();
    const Vector3 levelled = FromEuler({-euler.x, 0, 0}) * (posMirBoom - object.Position());
    // With the tilt of 270 removed, the world's vertical has become the mesh's z, so the heading
    // is undone about z.
    const Vector3 blast = FromEuler({0, 0, -euler.y}) * levelled / fracture._Scale;

    const float DLINA_BLOKA_half = fracture.lengthPowerBox * 0.5f;
    for (const glm::ivec3& offset : shape.Boxes(target.COUNT_POWER_BOX())) {
        const Vector3 centre = blast + Vector3(offset) * fracture.lengthPowerBox;
        fracture.boxes.push_back({centre - DLINA_BLOKA_half, centre + DLINA_BLOKA_half});
    }
    return fracture;
}

Fracture Fracture::Whole(const IBreakObTarget& target, SceneObject& object) {
    Fracture fracture(target, object);
    fracture._Scale = object.LocalScale();

    const Bounds whole = fracture.mesh.bounds;
    const float cells = std::ceil(whole.Size().x / fracture.lengthPowerBox);
    // A mesh 4 wide with an edge of 1.5 gives 3 cells on each axis, 27 in all. A zero edge gives
    // no finite number, which must not be cast to int, and leaves no boxes.
    const int count = std::isfinite(cells) ? static_cast<int>(cells) : 0;
    // The last cell ends on the bounds themselves: a sum of steps may fall short, and lose the far face.
    const auto corner = [&](glm::ivec3 index) {
        const Vector3 stepped = whole.min + Vector3(index) * (whole.Size() / cells);
        return glm::mix(stepped, whole.max, glm::equal(index, glm::ivec3(count)));
    };
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            for (int k = 0; k < count; ++k)
                fracture.boxes.push_back({corner({i, j, k}), corner({i + 1, j + 1, k + 1})});
    return fracture;
}

std::optional<ParamBreakObFactory> Fracture::CreatBox(const Bounds& box) {
    VertexSelection selection = Get_VerticesOldNew(mesh.vertices, box.min, box.max, Buf_ListAllVerticesOld);
    if (selection.empty())
        return std::nullopt;
    isOblomok = true;
    // The object may have moved between frames, so its pose is read again; once it is gone, the
    // last one seen serves.
    if (object) {
        position = object->Position();
        rotation = object->Rotation();
    }
    return ParamBreakObFactory{
        CreatMesh(mesh, selection, Razrezaem::random_3_7, fragmentWall, true, widthWall), position, rotation,
        _Scale, materials};
}

std::optional<ParamMeshBreakOb> Fracture::Remainder() const {
    if (!isOblomok)
        return std::nullopt;
    // Flags absorb the duplicates of vertices on shared faces. Triangles on the border go to both
    // sides, because only vertices inside a box are recorded, not the outer corners that CreatMesh
    // adds.
    std::vector<bool> isTaken(mesh.vertices.size());
    for (const int index : Buf_ListAllVerticesOld)
        isTaken[index] = true;
    VertexSelection rest;
    for (int index = 0; index < std::ssize(isTaken); ++index)
        if (!isTaken[index])
            rest.emplace(index, static_cast<int>(rest.size()));
    // The centre stays unchanged so that the result fits the object it is written back to.
    return CreatMesh(mesh, rest, Razrezaem::random_3_7, remainderWall, false, widthWall);
}

} // namespace cog
