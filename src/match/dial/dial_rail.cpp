#include "match/dial/dial_rail.h"

#include "engine/graphics/track_renderer.h"

namespace cog {

void DialRail::OnLateFrame() {
    const Vector3 direction = Object().Right();
    const float along = glm::dot(dial->Position() - boardCentre->Position(), direction);
    Object().SetPosition(dial->Position() - direction * along);

    // Both lengths are laid from the frame inwards, so that the pattern stays put while the dial moves.
    before->path = {{-reach, 0}, {std::max(-reach, along - ringRadius), 0}};
    after->path = {{reach, 0}, {std::min(reach, along + ringRadius), 0}};
    after->textureOffset = -before->textureOffset;
}

} // namespace cog
