#pragma once

#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"

namespace cog {

/// What an object inherits from itself and the objects above it.
struct UiState {
    /// From the world to screen pixels, with the sinking of a pressed button.
    Matrix toScreen{1};
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    /// Below 1 on a pressed button.
    float brightness = 1;
    bool isGreyed = false;
    bool takesPointer = true;
};

/// Looks at the UI one object at a time, from back to front.
class UiVisitor {
public:
    /// Returning false skips what is below the object.
    virtual bool Visit(SceneObject& object, const UiState& state) = 0;

protected:
    ~UiVisitor() = default;
};

/// The running canvases. Drawing, tapping and inspecting all walk them here, and so agree on what is where.
class CanvasStack final : public System, public Overlay {
public:
    CanvasStack();

    static CanvasStack& Current();

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    /// Visits the active objects of every canvas. The visitor must not change the tree.
    void Walk(UiVisitor& visitor);

    void DrawOverlay(DrawList& list) override;

private:
    std::vector<Canvas*> canvases;
};

} // namespace cog
