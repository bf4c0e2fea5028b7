#pragma once

#include "engine/tween/tween.h"
#include "foundation/input/touch_manager.h"
#include "foundation/phases/hod_manager.h"
#include "foundation/user_actions/user_action_manager.h"

namespace cog {

class CameraMM;
class CardStoreMM;
class CardUI;
class CellMM;
class GameSettingMM;
class Image;
class ISceneStateManager;
class SceneState;

/// Carries a card from the store to a cell. A small copy of it floats above the finger, so that the finger
/// hides nothing, and it is the copy's place that counts.
class UserAction_Card : public UserAction, public IOnTouchCurrent, public IOnTouchEnd, public IOnChangeHod {
public:
    /// How far above the finger the card is carried, as a share of the screen's height.
    static constexpr float liftShare = 0.09f;

    TypeUserAction Get_TypeUserAction() const override { return TypeUserAction::Card; }
    bool IS_Action() const override { return isProcessMover; }

    /// Picks the card up; in the tutorial, only the card that is being asked for.
    void StartProcessMover(CardUI& cardUI);

    void OnWake() override;
    void OnEnable() override;
    void Do(IOnTouchCurrent::Tag, Vector2 posPixel) override { TouchCurrent(posPixel); }
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override { MoveEnd(posPixel); }
    void Do(IOnChangeHod::Tag, Hod& current_Hod) override;

    /// The small copy, on a screen canvas.
    SceneObject* TFM_CardMini = nullptr;
    Image* cardMini_imageMask = nullptr;
    Image* cardMini_imageIcon = nullptr;
    /// The corners of the part of the world in which a card can be dropped.
    SceneObject* TFM_Min = nullptr;
    SceneObject* TFM_Max = nullptr;

private:
    void TouchCurrent(Vector2 posPixel);
    void MoveEnd(Vector2 posPixel);
    void DropAt(Vector3 point);

    /// The point of the world under the carried card; nothing while the finger is down by the store.
    std::optional<Vector3> DragPoint(Vector2 posPixel) const;
    bool IsOnBoard(Vector3 point) const;

    /// Takes the small copy off the screen: at once, or after a flight to a pixel.
    void NOT_SHOW_MIR();
    void FlyMiniTo(Vector2 pixel);
    /// Ends the drag. With `isAnim` the copy flies back to the store.
    void DestroyMir(bool isAnim);
    void EndTouch();

    Injected<CameraMM> cameraMM{this};
    Injected<ISceneStateManager> sceneStateManager{this};
    Injected<ITouchManager> touchManager{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Injected<CellMM> cellMM{this};
    Injected<CardStoreMM> cardStoreMM{this};
    Injected<IHodManager> hodManager{this};

    /// On the stack during a drag, and for as long afterwards as the copy may still be flying.
    SceneState* mySceneState = nullptr;
    Tween delayedCall_Pop;
    bool isProcessMover = false;
    Ref<CardUI> ui_Card_Activ;
};

} // namespace cog
