#include "kits/fracture/break_ob.h"

namespace cog {
namespace {

const Vector3 parkingPlace(0, -1000, 0);
const Vector3 kick(0, 50, 500);

/// The octahedron of a piece's six extreme points, each moved half a world unit along its axis.
Mesh HullOf(std::array<Vector3, 6> points, Vector3 scale) {
    static constexpr std::array faces{0, 1, 5, 0, 5, 4, 0, 4, 2, 0, 2, 1, 3, 4, 5, 3, 5, 1, 3, 1, 2, 3, 2, 4};
    for (int i = 0; i < 6; ++i)
        points[i][i % 3] += 0.5f / scale[i % 3];
    Mesh hull;
    hull.RebuildBare(points, faces);
    return hull;
}

} // namespace

void BreakOb_std::OnWake() {
    _rigidbody = &Object().GetInChildren<Body3D>();
    _meshCollider = &Object().GetInChildren<MeshCollider3D>();
    _meshHolder = &Object().GetInChildren<MeshHolder>();
    _meshRenderer = &Object().GetInChildren<MeshRenderer>();
    _mesh = &_meshHolder->OwnMesh();
    GOBMesh = &_rigidbody->Object();
}

void BreakOb_std::OnSpawned(const ParamBreakObFactory& param, ObjectPool& from) {
    AbstractBreakOb::OnSpawned(param, from);
    paramBreakObFactory = param;
    param.paramMeshBreakOb.WriteTo(*_mesh);
    _meshRenderer->SetMaterials(param.materials);

    // The body may have tumbled in an earlier use.
    GOBMesh->SetLocalRotation({});
    GOBMesh->SetLocalPosition(param.paramMeshBreakOb.offsetCenter);
    Object().SetRotation(param.rotOldOb);
    Object().SetLocalScale(param.scaleOldOb);

    _meshCollider->SetMesh(HullOf(param.paramMeshBreakOb.verticesForCol, param.scaleOldOb));
    _meshCollider->isConvex = true;
}

void BreakOb_std::Dispose() {
    _mesh->Clear();
    Object().SetRotation({});
    Object().SetLocalScale(1);
    paramBreakObFactory.reset();
    _rigidbody->SetKinematic(true);
    AbstractBreakOb::Dispose();
}

void BreakOb_std::LazyStart() {
    Object().SetPosition(parkingPlace);
    _rigidbody->SetKinematic(true);
}

void BreakOb_std::Release() {
    // One that was disposed of while it was parked has nothing left to show.
    if (!paramBreakObFactory)
        return;
    Object().SetPosition(paramBreakObFactory->posOldOb);
    _rigidbody->SetKinematic(false);
}

void BreakOb_goZ::ShowOnScane() {
    BreakOb_std::ShowOnScane();
    _rigidbody->AddImpulse(kick);
}

} // namespace cog
