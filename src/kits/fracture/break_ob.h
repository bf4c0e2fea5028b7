#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics3d/collider3d.h"
#include "kits/fracture/piece_mesh.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// What a fragment is spawned from: its piece, and the pose and materials of the object that broke.
struct ParamBreakObFactory {
    ParamMeshBreakOb paramMeshBreakOb;
    Vector3 posOldOb;
    Quaternion rotOldOb;
    Vector3 scaleOldOb{1};
    MaterialList materials;
};

/// A pooled fragment of a broken object.
class AbstractBreakOb : public Pooled<AbstractBreakOb, ParamBreakObFactory> {
public:
    /// Puts it where its piece was and lets it fall.
    virtual void ShowOnScane() = 0;
    /// Parks it out of sight until `LazyFinish_ShowOnScane`.
    virtual void LazyStart() = 0;
    virtual void LazyFinish_ShowOnScane() = 0;
};

/// Fills the pool of fragments.
class BreakObFactory : public PoolInstaller<AbstractBreakOb::Factory, 100> {
public:
    Template& PrefabBreakOb = prefab;
};

/// A fragment that simply drops. A child of its object carries a body, a mesh collider, a mesh holder and a
/// mesh renderer.
class BreakOb_std : public AbstractBreakOb {
public:
    void OnWake() override;
    void OnSpawned(const ParamBreakObFactory& param, ObjectPool& from) override;
    void Dispose() override;

    void ShowOnScane() override { Release(); }
    void LazyStart() override;
    void LazyFinish_ShowOnScane() override { Release(); }

protected:
    Body3D* _rigidbody = nullptr;

private:
    void Release();

    MeshCollider3D* _meshCollider = nullptr;
    MeshHolder* _meshHolder = nullptr;
    MeshRenderer* _meshRenderer = nullptr;
    SceneObject* GOBMesh = nullptr;
    Mesh* _mesh = nullptr;
    std::optional<ParamBreakObFactory> paramBreakObFactory;
};

/// A fragment that an immediate break kicks along the world's z.
class BreakOb_goZ : public BreakOb_std {
public:
    void ShowOnScane() override;
};

} // namespace cog
