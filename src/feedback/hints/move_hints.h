#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "feedback/hints/hint_service.h"

namespace cog {

/// A hint to move, which shows from the start.
class MoveUIManager : public HintService<MoveUIManager> {
public:
    void OnStart() override { ShowMove(); }
    void ShowMove() { hintState.Hold(); }
    void HideMove() { hintState.Release(); }
};

/// A hand that draws a figure eight, in game time.
class Move8UIManager : public HintService<Move8UIManager> {
public:
    void OnFrame() override;
    void ShowMove() { hintState.Hold(); }
    void HideMove() { hintState.Release(); }

    float speed = 2.5f;
    float h = 170;
    float w = 225;
    UiRect* RT_hand = nullptr;

private:
    float t = 0;
};

/// Base of the hints whose hand travels between two world points, in real time.
template <class T>
class TravelHint : public HintService<T> {
public:
    void HideMove() {
        mySequence.Kill();
        this->hintState.Release();
    }

    UiRect* ui_hand = nullptr;
    float dur = 0.5f;

protected:
    /// Shows the hint with this movement in place of the last.
    void Play(Tween sequence) {
        std::exchange(mySequence, sequence).Kill();
        this->hintState.Hold();
    }

private:
    Tween mySequence;
};

/// A hand that goes from one point to another, again and again.
class MoveTargetUIManager : public TravelHint<MoveTargetUIManager> {
public:
    void ShowMove(Vector3 posMir1, Vector3 posMir2);
};

/// A hand that wavers between two pictured choices.
class ChoiceUIManager : public TravelHint<ChoiceUIManager> {
public:
    void ShowMove(Vector3 posMir1, Vector3 posMir2, Sprite sprite1, Sprite sprite2);
    /// Goes the way once, without the pictures, and hides.
    void OneMove(Vector3 posMir1, Vector3 posMir2, float durThis);

    Image* image1 = nullptr;
    Image* image2 = nullptr;
};

} // namespace cog
