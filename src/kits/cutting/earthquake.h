#pragma once

#include "engine/animation/curve.h"
#include "engine/physics3d/collider3d.h"
#include "engine/tween/tween.h"
#include "foundation/base/abstract_service.h"

namespace cog {

/// Shakes the ground. Points and widths are in the meshes' own coordinates, and an object that is changed has
/// a mesh holder and a mesh collider.
class ISplitManager_Earthquake3d {
public:
    virtual ~ISplitManager_Earthquake3d() = default;

    /// Gives the second object the part of the first one's mesh that lies within `width` of the point in x
    /// and in z.
    virtual void NewMesh(const SceneObject& GOB_oldMesh, SceneObject& GOB_newMesh, Vector3 pointCentr,
                         float width) = 0;
    /// Raises a bump and lets it settle. The curve gives its profile, from 0 at `width` and beyond to 1 at
    /// the point. A bump that is still playing stays as it stands.
    virtual void NewMesh_Anim(SceneObject& GOB_Mesh, Vector3 pointCentr, float width, float height, float dur,
                              const Curve& widthCurve) = 0;
};

/// The earthquake service, which plays one bump at a time.
class SplitManager_Earthquake3d : public AbstractService<ISplitManager_Earthquake3d>,
                                  public ISplitManager_Earthquake3d {
public:
    void NewMesh(const SceneObject& GOB_oldMesh, SceneObject& GOB_newMesh, Vector3 pointCentr,
                 float width) override;
    void NewMesh_Anim(SceneObject& GOB_Mesh, Vector3 pointCentr, float width, float height, float dur,
                      const Curve& widthCurve) override;

private:
    void SetAnim(float forceTime);

    std::vector<Vector3> verticesBase;
    std::vector<Vector3> verticesNow;
    /// By vertex, its share of the bump's height.
    std::vector<float> forceWhere;
    std::size_t countV = 0;
    Ref<Mesh> from_Mesh;
    Ref<MeshCollider3D> meshCollider;
    Sequence mySequence;
};

} // namespace cog
