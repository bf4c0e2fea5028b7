#pragma once

#include "engine/scene/component.h"

namespace cog {

class TrackRenderer;

/// A belt that spans the board along its object's x axis and carries the dial. It keeps level with the dial,
/// and is drawn in two lengths so as to leave the inside of the ring clear.
class DialRail : public Component {
public:
    void OnLateFrame() override;

    const SceneObject* dial = nullptr;
    const SceneObject* boardCentre = nullptr;
    /// From the board's centre to each end of the belt, and from the dial's to its ring.
    float reach = 0;
    float ringRadius = 0;
    /// The first is the one that is scrolled; the second follows it.
    TrackRenderer* before = nullptr;
    TrackRenderer* after = nullptr;
};

} // namespace cog
