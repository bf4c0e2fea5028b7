#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "foundation/base/abstract_service.h"

namespace cog {

/// An object that can be cut. It has a mesh collider too.
class ISplitTarget {
public:
    virtual ~ISplitTarget() = default;

    virtual MeshHolder& Get_MeshHolder() const = 0;
    virtual MeshRenderer& Get_Renderer() const = 0;
    /// The material of the faces that a cut at this value makes.
    virtual SharedMaterial Get_MaterialSplit(float valueSplit) const = 0;
    virtual SceneObject& Get_Object() const = 0;
};

/// Makes its object cuttable, with one material inside or, like a fruit with a core, two.
class SplitTarget : public AbstractService<ISplitTarget>, public ISplitTarget {
public:
    /// A context may hold many targets, of which the first is bound.
    void Install(Container& container) override;

    MeshHolder& Get_MeshHolder() const override { return Object().Get<MeshHolder>(); }
    MeshRenderer& Get_Renderer() const override { return Object().Get<MeshRenderer>(); }
    SharedMaterial Get_MaterialSplit(float valueSplit) const override;
    SceneObject& Get_Object() const override { return Object(); }

    SharedMaterial MaterialSplit;
    /// Whether cuts closer than `Center_width` to 0 show `Center_otherMat` instead.
    bool isCenter_otherMat = false;
    float Center_width = 0.1f;
    SharedMaterial Center_otherMat;
};

} // namespace cog
