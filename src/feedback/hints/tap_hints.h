#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "feedback/hints/hint_service.h"

namespace cog {

/// Base of the hints to tap.
template <class T>
class TapHint : public HintService<T> {
public:
    void ShowTap() { this->hintState.Hold(); }
    void HideTap() { this->hintState.Release(); }
};

/// A hint to tap that is no more than its canvas.
class TapUIManager : public TapHint<TapUIManager> {};

/// The timing of one tap mark. It goes out for two frames first, so that repeated taps can be told apart.
class MarkBlink {
public:
    void Restart(SceneObject& mark);
    void Advance(SceneObject& mark, float timeDelta, float secondsShown);

private:
    int framesToShow = 0;
    float secondsToHide = 0;
};

/// Blinks a mark on the left or the right, whether the hint shows or not.
class OneTapUIManager : public TapHint<OneTapUIManager>, public IOnUpdate {
public:
    void OnEnable() override { Observe(sceneState->OnUpdate); }
    void OnStart() override;
    void Do(IOnUpdate::Tag, float timeDelta) override;

    void Tab_L() { left.Restart(*GOB_tapL); }
    void Tab_R() { right.Restart(*GOB_tapR); }

    SceneObject* GOB_tapL = nullptr;
    SceneObject* GOB_tapR = nullptr;
    float Hide_acrossSec = 0.4f;

private:
    Injected<ISceneState> sceneState{this};
    MarkBlink left;
    MarkBlink right;
};

/// Blinks one of any number of marks, while the hint shows.
class TwoTapUIManager : public TapHint<TwoTapUIManager>, public IOnUpdate {
public:
    void OnWake() override;
    void OnEnable() override { Observe(sceneState->OnUpdate); }
    void OnStart() override;
    void Do(IOnUpdate::Tag, float timeDelta) override;

    void Tab(int nTab) { blinks.at(nTab).Restart(*GOBs_tap.at(nTab)); }

    std::vector<SceneObject*> GOBs_tap;
    float Hide_acrossSec = 0.5f;

private:
    Injected<ISceneState> sceneState{this};
    std::vector<MarkBlink> blinks;
};

/// Puts a mark on the spot to tap.
class TapTargetUIManager : public HintService<TapTargetUIManager> {
public:
    void OnStart() override { target->Object().SetActive(false); }

    void ShowTap();
    void HideTap();
    /// Shows the mark there, to stay.
    void Tab(Vector3 posMir);
    /// Shows it there for a moment.
    void TabOne(Vector2 posPIXEL) { Flash(posPIXEL, 0.4f); }
    void TabOne(Vector3 posMir);

    UiRect* target = nullptr;
    /// While false, every call is ignored.
    bool SET_isWork = true;

private:
    void Place(Vector2 posPixel, bool isShown);
    void Flash(Vector2 posPixel, float seconds);

    Tween mySequence;
};

} // namespace cog
