#pragma once

#include "engine/ui/ui_rect.h"
#include "feedback/common/screen_points.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"

namespace cog {

/// Base of the hints that are simply on or off, along with their object. They start off.
class HandHint : public AbstractBehaviour {
public:
    void OnStart() override { Object().SetActive(isShow); }

    virtual void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    bool isShow = false;

private:
    void SetShown(bool shown) { Object().SetActive(isShow = shown); }
};

/// Base of the hints whose hand runs along a closed path, in game time.
class HandSweep : public HandHint, public IOnUpdate {
public:
    void OnEnable() override { Observe(sceneState->OnUpdate); }

    void Do(IOnUpdate::Tag, float timeDelta) override {
        if (isShow)
            RT_hand->SetAnchoredPosition(PathAt(t += timeDelta * speed));
    }

    float speed = 3;
    UiRect* RT_hand = nullptr;

private:
    virtual Vector2 PathAt(float angle) const = 0;

    Injected<ISceneState> sceneState{this};
    float t = 0;
};

/// Sweeps from side to side.
class HandHoriz : public HandSweep {
    Vector2 PathAt(float angle) const override { return FigureEight(angle, 100, 0); }
};

/// Draws a figure eight.
class HandInfinity : public HandSweep {
public:
    float w = 101;
    float h = 76.5f;

private:
    Vector2 PathAt(float angle) const override { return FigureEight(angle, w, h); }
};

} // namespace cog
