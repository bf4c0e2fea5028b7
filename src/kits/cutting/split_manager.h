#pragma once

#include "kits/cutting/split_mesh_info.h"
#include "kits/cutting/split_target.h"

namespace cog {

/// Cuts objects across one of their own axes, at values in their own coordinates.
class ISplitManager {
public:
    virtual ~ISplitManager() = default;

    /// The target keeps what is below the value and the new piece takes the rest. Both are capped.
    virtual SceneObject& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                   float valueSplit) = 0;
    /// A new, open piece of what is above the value, its cut band in the inner material; null when the mesh
    /// lies wholly below. The target stays as it is.
    virtual SceneObject* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                      float valueSplit) = 0;
    /// A new, open piece of what is between the values. The target stays as it is.
    virtual SceneObject& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                      float valueSplit_min, float valueSplit_max) = 0;
    /// Trims the target to what is below the value and caps it; false when it lies wholly below already.
    virtual bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                  float valueSplit) = 0;
};

/// The split service. The pieces that it makes are ordinary objects of the scene.
class SplitManager : public AbstractService<ISplitManager>, public ISplitManager {
public:
    SceneObject& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                           float valueSplit) override;
    SceneObject* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                              float valueSplit) override;
    SceneObject& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit_min,
                              float valueSplit_max) override;
    bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                          float valueSplit) override;

    /// Carries a mesh holder, a mesh renderer and a mesh collider.
    Template Prefab_PieceFood;

private:
    SceneObject& NewPiece(const ISplitTarget& splitTarget);

    Injected<Container> diContainer{this};
};

/// For trying cuts by hand: N halves its own object at y = 0, and M cuts it at y = 0.2.
class TEST111 : public Component {
public:
    void OnFrame() override;

private:
    Injected<ISplitManager> splitManager{this};
};

} // namespace cog
