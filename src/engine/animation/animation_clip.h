#pragma once

#include "engine/animation/curve.h"

#include <string>

namespace cog {

class SceneObject;

/// A motion of named parts, relative to the pose they were built in, so one clip suits many figures. A
/// curve's time runs from 0 to 1 over the clip. Players only point at a clip, so keep it in a static:
///
///     static const AnimationClip run = AnimationClip::Loop(0.4f)
///         .MoveY("Body", Curve::Swing(0, 0.2f, 2))
///         .Turn("Weapon", {{0, -10}, {0.3f, 25, Ease::OutQuad}, {1, -10}});
class AnimationClip {
public:
    /// For what is not a transform, such as a part's opacity.
    using Setter = void (*)(SceneObject& part, float value);

    enum class Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Custom };

    struct Track {
        /// A descendant of the player's object, or "" for that object. A figure may lack it.
        std::string part;
        Channel channel;
        Curve curve;
        Setter setter = nullptr;
    };

    /// A clip that holds its last pose.
    static AnimationClip Once(float seconds) { return {seconds, false}; }
    static AnimationClip Loop(float seconds) { return {seconds, true}; }

    /// Offsets in the parent's units.
    AnimationClip& MoveX(std::string part, Curve curve) { return Add({part, Channel::MoveX, curve}); }
    AnimationClip& MoveY(std::string part, Curve curve) { return Add({part, Channel::MoveY, curve}); }
    AnimationClip& MoveZ(std::string part, Curve curve) { return Add({part, Channel::MoveZ, curve}); }
    /// Degrees; `Turn` is about z, anticlockwise on the screen.
    AnimationClip& Turn(std::string part, Curve curve) { return Add({part, Channel::TurnZ, curve}); }
    AnimationClip& TurnX(std::string part, Curve curve) { return Add({part, Channel::TurnX, curve}); }
    AnimationClip& TurnY(std::string part, Curve curve) { return Add({part, Channel::TurnY, curve}); }
    /// Factors.
    AnimationClip& ScaleX(std::string part, Curve curve) { return Add({part, Channel::ScaleX, curve}); }
    AnimationClip& ScaleY(std::string part, Curve curve) { return Add({part, Channel::ScaleY, curve}); }
    AnimationClip& Scale(std::string part, Curve curve) {
        return ScaleX(part, curve).ScaleY(part, curve).Add({part, Channel::ScaleZ, curve});
    }
    /// Not blended: in a cross-fade the newer clip has the last word.
    AnimationClip& Drive(std::string part, Curve curve, Setter setter) {
        return Add({part, Channel::Custom, curve, setter});
    }

    float seconds;
    bool isLoop;
    std::vector<Track> tracks;

private:
    AnimationClip(float seconds, bool isLoop) : seconds(seconds), isLoop(isLoop) {}

    AnimationClip& Add(Track track) {
        tracks.push_back(std::move(track));
        return *this;
    }
};

} // namespace cog
