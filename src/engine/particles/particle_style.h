#pragma once

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

#include <optional>

namespace cog {

/// A range from which each particle draws its own value; a single number is a range too.
struct Between {
    Between(float only = 0) : min(only), max(only) {}
    Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// What an emitter throws and how it flies, in world units, seconds and degrees. Curves run over a
/// particle's life, from 0 to 1. An effect of several kinds of particle is several emitters.
struct ParticleStyle {
    /// Each particle shows one of these.
    std::vector<Sprite> sprites;

    /// Thrown at once, `delay` after the play.
    int burst = 0;
    /// Thrown per second from then on, for `duration` or, without one, until stopped.
    float rate = 0;
    std::optional<float> duration;
    float delay = 0;
    Between lifetime = 1;

    /// They start within this distance of the emitter, on the side to which they fly.
    float radius = 0;
    /// Anticlockwise from +x in the emitter's x-y plane; 90 is up.
    Between heading{0, 360};
    /// Out of that plane, for effects in three dimensions.
    Between tilt;
    Between speed;
    /// Downwards; below 0 they rise.
    float gravity = 0;
    /// They lose speed by the factor e each 1 / `drag` seconds.
    float drag = 0;

    /// A factor on the sprite's own size.
    Between size = 1;
    Curve sizeOverLife = 1;
    Between angle;
    Between spin;
    /// Turns the sprite's right side to where it flies, as for a spark.
    bool facesMotion = false;

    Color color;
    /// What the colour turns into by the end.
    std::optional<Color> endColor;
    Curve alphaOverLife{{0.5f, 1}, {1, 0}};
    bool isAdditive = false;

    /// Leaves particles where they were thrown when the emitter moves on, instead of carrying them along.
    bool leavesBehind = false;
};

} // namespace cog
