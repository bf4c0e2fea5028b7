/*
 * Turns a stack of clip layers into a pose and writes it to scene objects. Playing only pushes a
 * layer with its start time; at the picture stage the animator has each enabled player drop the
 * covered layers, sample the others from oldest to newest, blend them and write the result.
 * Samples are offsets from the transform a part had when a track first needed it, so every pose is
 * worked out afresh and errors do not build up.
 */
#include "engine/animation/clip_player.h"

#include "engine/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace cog {
namespace {

enum Column { move, turn, scale };
const glm::mat3 atRest{Vector3(0), Vector3(0), Vector3(1)};

/// Poses the running players ahead of each picture.
class Animator : public System {
public:
    void OnStage(Stage stage) override {
        if (stage == Stage::Picture)
            for (ClipPlayer* player : players)
                player->Pose();
    }

    std::vector<ClipPlayer*> players;
};

} // namespace

void ClipPlayer::Play(const AnimationClip& clip, PlayOptions options) {
    endCall.Kill();
    layers.push_back({&clip, Now(), options.fade, options.speed});
    // Runs after the push, so a play without a fade, whose weight is 1 at once, removes all older
    // layers here.
    DropHiddenLayers();
    // A clip of 3 seconds at speed 2 ends after 1.5. At speed 0 or below the end is never reached,
    // so no call is set up.
    if (options.onEnd && options.speed > 0)
        endCall = (isRealTime ? tween::AfterReal : tween::After)(*this, clip.seconds / options.speed,
                                                                 std::move(options.onEnd));
}

void ClipPlayer::CrossFade(const AnimationClip& clip, float seconds) {
    if (Current() != &clip || !IsPlaying())
        Play(clip, {.fade = seconds});
}

void ClipPlayer::Stop() {
    endCall.Kill();
    // Without layers the next `Pose` leaves every part at rest, and `Show` then writes the built
    // transforms back.
    layers.clear();
}

bool ClipPlayer::IsPlaying() const {
    // The share of a looping clip wraps round before 1, so it counts as playing until it is
    // stopped or replaced.
    return !layers.empty() && ShareOf(layers.back()) < 1;
}

void ClipPlayer::Pose() {
    DropHiddenLayers();
    for (Part& part : parts)
        part.blended = atRest;
    for (Layer& layer : layers)
        Blend(layer, &layer == &layers.front());
    for (Part& part : parts)
        Show(part);
}

void ClipPlayer::OnEnable() {
    Engine::Current().Get<Animator>().players.push_back(this);
}

void ClipPlayer::OnDisable() {
    // The layers stay, so a player enabled again goes on from where the clock has got to, but
    // without its end call.
    endCall.Kill();
    std::erase(Engine::Current().Get<Animator>().players, this);
}

double ClipPlayer::Now() const {
    return isRealTime ? Time::RealNow() : Time::Now();
}

float ClipPlayer::WeightOf(const Layer& layer) const {
    return layer.fade > 0 ? std::min(static_cast<float>(Now() - layer.start) / layer.fade, 1.0f) : 1;
}

float ClipPlayer::ShareOf(const Layer& layer) const {
    // After 3 seconds at speed 1, a clip of 2 seconds gives 1.5: a loop shows 0.5 and any other
    // clip holds at 1. A clip without length counts as ended, which also avoids dividing by zero.
    const double share =
        layer.clip->seconds > 0 ? (Now() - layer.start) * layer.speed / layer.clip->seconds : 1;
    return layer.clip->isLoop ? glm::fract(static_cast<float>(share))
                              : std::min(static_cast<float>(share), 1.0f);
}

void ClipPlayer::DropHiddenLayers() {
    // Searches from the newest layer down. The first with full weight hides all below it, and is
    // itself kept as the new bottom.
    for (auto top = layers.end(); top != layers.begin();) {
        if (WeightOf(*--top) == 1) {
            layers.erase(layers.begin(), top);
            return;
        }
    }
}

ClipPlayer::Part& ClipPlayer::PartNamed(const std::string& name) {
    if (const auto known = std::ranges::find(parts, name, &Part::name); known != parts.end())
        return *known;
    // An empty name means the player's own object. A name that is not found still gets a part, so
    // that the search is not repeated; `Show` passes over it.
    SceneObject* object = name.empty() ? &Object() : Object().FindObject(name);
    Part& part = parts.emplace_back(name, object);
    part.blended = part.sampled = part.shown = atRest;
    if (object) {
        part.position = object->LocalPosition();
        part.rotation = object->LocalRotation();
        part.scale = object->LocalScale();
    }
    return part;
}

ClipPlayer::Part& ClipPlayer::PartOf(Layer& layer, std::size_t track) {
    // Parts are only ever added, so where one was found stays true.
    if (track >= layer.partOfTrack.size())
        return PartNamed(layer.clip->tracks[track].part);
    std::uint8_t& known = layer.partOfTrack[track];
    if (known != 0)
        return parts[known - 1];
    Part& part = PartNamed(layer.clip->tracks[track].part);
    // The byte holds index + 1, so indices up to 254 fit. Later parts are looked up by name each
    // time.
    if (const std::size_t index = &part - parts.data(); index + 1 <= 0xFF)
        known = static_cast<std::uint8_t>(index + 1);
    return part;
}

void ClipPlayer::Blend(Layer& layer, bool isFirstLayer) {
    for (Part& part : parts)
        part.sampled = atRest;
    const float share = ShareOf(layer);
    for (std::size_t i = 0; i < layer.clip->tracks.size(); ++i) {
        const AnimationClip::Track& track = layer.clip->tracks[i];
        // This may add to `parts` and move them in memory, so the reference holds only until the
        // next call.
        Part& part = PartOf(layer, i);
        const int channel = static_cast<int>(track.channel);
        if (!track.setter)
            part.sampled[channel / 3][channel % 3] = track.curve.At(share);
        else if (part.object)
            track.setter(*part.object, track.curve.At(share));
    }
    const float weight = WeightOf(layer);
    if (weight == 1 && isFirstLayer) {
        // What the blend below comes to over the pose at rest, whose zeros turn a sampled -0 into +0.
        for (Part& part : parts)
            for (int column = 0; column < 3; ++column)
                part.blended[column] = part.sampled[column] + 0.0f;
        return;
    }
    for (Part& part : parts)
        part.blended = part.blended * (1 - weight) + part.sampled * weight;
}

/// Writes only what changed, which leaves to the game whatever no clip animates.
void ClipPlayer::Show(Part& part) {
    SceneObject* object = part.object.Get();
    if (!object)
        return;
    const auto changed = [&](Column column) {
        return glm::any(
            glm::greaterThan(glm::abs(part.blended[column] - part.shown[column]), Vector3(1e-6f)));
    };
    if (changed(move))
        object->SetLocalPosition(part.position + part.blended[move]);
    if (changed(turn))
        object->SetLocalRotation(FromEuler(part.blended[turn]) * part.rotation);
    if (changed(scale))
        object->SetLocalScale(part.scale * part.blended[scale]);
    part.shown = part.blended;
}

} // namespace cog
