#pragma once

#include "engine/graphics/sorting.h"

namespace cog {

class Camera;
class DrawList;

/// What a renderer needs to know of the camera that it is drawn for.
struct WorldView {
    const Camera& camera;
    Matrix worldToScreen;
    /// The camera's axes in the world, for what always faces it.
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

/// Base of whatever is drawn in the world. It is drawn while it is running, and costs nothing in a frame
/// that is not drawn. A subclass overrides `Draw`, and any step without calling the base's.
class WorldRenderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Shows only inside the `SpriteMask` whose range holds its sorting order.
    bool isMasked = false;

    /// Adds its quads. The list's transform takes the object's local space to the screen; for positions in
    /// the world, set it to `view.worldToScreen` first.
    virtual void Draw(DrawList& list, const WorldView& view) = 0;
    /// True when `Draw` would add nothing, which spares finding out where it is.
    virtual bool IsBlank() const { return false; }

protected:
    WorldRenderer();

private:
    friend class WorldPass;

    Ref<SortingGroup> group_;
    /// The parent that `group_` was looked up under; null when it must be looked up again.
    const SceneObject* groupedUnder = nullptr;
    /// That of the stack it heads when it is in no group.
    DrawnSlot drawnSlot;
};

} // namespace cog
