#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/runtime/system.h"

#include <memory>

namespace cog {

class WorldPass;

/// Something drawn over the world in screen pixels, such as the canvases.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Adds its quads, back to front. The list comes with no transform and no clip.
    virtual void DrawOverlay(DrawList& list) = 0;
};

/// Turns the scene into a draw list when, and only when, someone asks for a picture.
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    /// Overlays are drawn in the order in which they were added, and live as long as the engine.
    void AddOverlay(Overlay& overlay) { overlays.push_back(&overlay); }

    /// The world as the main camera sees it, then the overlays. The list is valid until the next call.
    const DrawList& BuildFrame(float pixelScale = 1);

    WorldPass& World() const { return *world; }

private:
    std::unique_ptr<WorldPass> world;
    std::vector<Overlay*> overlays;
    DrawList list;
};

} // namespace cog
