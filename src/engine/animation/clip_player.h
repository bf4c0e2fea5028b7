#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <array>

namespace cog {

struct PlayOptions {
    /// Seconds over which the clip takes over from what was playing.
    float fade = 0;
    float speed = 1;
    /// Called when the clip first reaches its end, unless another play, `Stop` or disabling came before.
    std::function<void()> onEnd;
};

/// Plays clips on the parts below its object. It only notes when each clip began, and works out the pose
/// when a picture is drawn, so game rules must not read the parts' transforms.
class ClipPlayer : public Component {
public:
    /// Plays `clip` from its beginning.
    void Play(const AnimationClip& clip, PlayOptions options = {});
    /// Fades to `clip`; nothing happens when that is playing already.
    void CrossFade(const AnimationClip& clip, float seconds);
    /// Returns the parts to the pose they were built in.
    void Stop();

    /// The clip played last, or null after `Stop`.
    const AnimationClip* Current() const { return layers.empty() ? nullptr : layers.back().clip; }
    /// False once a clip that does not loop has reached its end.
    bool IsPlaying() const;

    /// Writes the pose of this moment to the parts.
    void Pose();

    void OnEnable() override;
    void OnDisable() override;

    /// Whether to ignore the time scale. Set before playing.
    bool isRealTime = false;

private:
    /// A clip that still shows, fading in over those before it.
    struct Layer {
        const AnimationClip* clip;
        double start;
        float fade;
        float speed;
        /// One more than the index of each of the first tracks' parts, once known; 0 before.
        std::array<std::uint8_t, 24> partOfTrack{};
    };

    /// A departure from the built pose: move, turn and scale, in the order of `AnimationClip::Channel`.
    using Offsets = glm::mat3;

    struct Part {
        std::string name;
        Ref<SceneObject> object;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Offsets blended;
        Offsets sampled;
        Offsets shown;
    };

    double Now() const;
    float WeightOf(const Layer& layer) const;
    float ShareOf(const Layer& layer) const;
    void DropHiddenLayers();
    Part& PartNamed(const std::string& name);
    /// The part that a track of the layer's clip moves, looked up by name only the first time.
    Part& PartOf(Layer& layer, std::size_t track);
    /// The first layer is blended over the pose at rest.
    void Blend(Layer& layer, bool isFirstLayer);
    static void Show(Part& part);

    std::vector<Layer> layers;
    std::vector<Part> parts;
    Tween endCall;
};

} // namespace cog
