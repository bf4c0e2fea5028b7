#pragma once

#include "engine/animation/clip_player.h"

#include <string_view>

namespace cog {

/// The id of a controller's integer or trigger, worked out from its name at compile time if need be.
class AnimationParameter {
public:
    constexpr AnimationParameter(const char* name) {
        for (const char letter : std::string_view(name))
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }

    constexpr bool operator==(const AnimationParameter&) const = default;

private:
    std::uint64_t hash = 0xCBF29CE484222325;
};

/// Chooses which clip its object's `ClipPlayer` plays, from integers and triggers that the game sets. Each
/// time it is enabled it begins with `entry`; each frame it takes the first transition that applies.
///
///     controller.entry = &stand;
///     controller.transitions = {{.to = &stand, .parameter = "toBegin"},
///                               {.from = &stand, .to = &run, .parameter = "Run", .equals = 1}};
class AnimationController : public Component {
public:
    /// A way from one clip to another.
    struct Transition {
        /// Null for any clip.
        const AnimationClip* from = nullptr;
        const AnimationClip* to = nullptr;
        AnimationParameter parameter = "";
        /// The value that the integer must have. Without one the parameter is a trigger, and is used up.
        std::optional<int> equals;
        float fade = 0.15f;
    };

    const AnimationClip* entry = nullptr;
    std::vector<Transition> transitions;

    /// Every integer is 0 until it is set.
    int GetInteger(AnimationParameter parameter) const;
    void SetInteger(AnimationParameter parameter, int value);
    /// The trigger stays set until a transition uses it.
    void SetTrigger(AnimationParameter parameter) { SetInteger(parameter, 1); }

    /// The clip that it has chosen.
    const AnimationClip* Current() const { return player->Current(); }

    /// Adds a player to the object unless that has one.
    void OnAdded() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct Value {
        AnimationParameter parameter;
        int value;
    };

    bool Applies(const Transition& transition) const;

    ClipPlayer* player = nullptr;
    std::vector<Value> values;
};

} // namespace cog
