#pragma once

#include "engine/animation/clip_player.h"
#include "feedback/hand/hand_manager.h"

namespace cog {

/// One pooled pointer that plays a tap.
class HandAnimation : public AbstractBehaviour {
public:
    void StartTap(Vector2 posCANCAS, bool isOneTab);
    void StopTap();

    const AnimationClip* TapHand = nullptr;

private:
    Injected<IHandManager> handManager{this};
};

/// A hand that comes down on a point and lifts again, over and over, in game time.
class HandClick : public AbstractBehaviour {
public:
    void OnWake() override;

    void StartClick(Vector2 posCANCAS) { Start(posCANCAS, {.pause = 0.3f, .ringOut = 0.3f, .lift = 0.5f}); }
    void StartHold(Vector2 posCANCAS) { Start(posCANCAS, {.pause = 2, .ringOut = 0.01f, .lift = 0.01f}); }
    void EndClick();
    void EndHold() { EndClick(); }

    bool isWork = false;
    /// The whole pointer; within it the ring, the pressed hand and the resting hand.
    UiRect* hand_all = nullptr;
    SceneObject* hand_krug = nullptr;
    SceneObject* hand_click = nullptr;
    SceneObject* hand_just = nullptr;

private:
    struct Timing {
        float pause;
        float ringOut;
        float lift;
    };

    void Start(Vector2 posCANCAS, Timing timing);
    void ShowPressed(bool isPressed);

    Vector3 hand_just_localPos;
    Tween mySequence;
};

} // namespace cog
