#pragma once

#include "engine/core/color.h"
#include "foundation/input/touch_manager.h"
#include "foundation/states/scene_state.h"
#include "match/dial/krug.h"

namespace cog {

class CameraMM;
class CellMM;
class Collider2D;
class SpriteRenderer;
class TrackRenderer;

/// The player's harvester dial. It stands still while it is dragged, and snaps to the nearest block when it
/// is let go.
class KrugMM : public AbstractService<KrugMM>,
               public Krug,
               public IOnUpdate,
               public IOnTouchBegin,
               public IOnTouchCurrent,
               public IOnTouchEnd {
public:
    /// Hides the dial.
    void Init();
    /// Shows it and sets it to work on the nearest block.
    void StartProcess();
    void FinishProcess();

    /// Snaps to the nearest block.
    void Set_cellGroupPoint();
    /// Takes the dial out of the player's hand, if it is held, and snaps it to the block nearest to a point.
    void SettleOn(Vector2 posMir);
    /// Flashes the arrow.
    void EffectStrela(float during);

    void OnEnable() override;
    void Do(IOnUpdate::Tag, float deltaTime) override;
    void Do(IOnTouchBegin::Tag, Vector2 posPixel, bool isOverUi) override;
    void Do(IOnTouchCurrent::Tag, Vector2 posPixel) override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;

    /// The root of all that is seen. The service itself is not below it, since it gets hidden.
    SceneObject* TFM_mainKrug = nullptr;
    /// Where a touch takes hold of it.
    Collider2D* Collider_mainKrug = nullptr;
    /// The corners of the rectangle that its centre is kept in.
    SceneObject* TFM_min = nullptr;
    SceneObject* TFM_max = nullptr;
    /// The gears, and their turn in degrees a second.
    SceneObject* TFM_zubchik_1 = nullptr;
    SceneObject* TFM_zubchik_2 = nullptr;
    Vector3 RotZubchik{0, 0, 7};
    TrackRenderer* pathGenerator_1 = nullptr;
    TrackRenderer* pathGenerator_2 = nullptr;
    SpriteRenderer* SR_strelka = nullptr;

    /// The tutorial's factor on the arrow and the gears.
    float speedKrug_tutorial = 1;
    /// Keeps a touch from taking hold. It ends no drag: `SettleOn` does.
    bool isLockMove_tutorial = false;
    bool isDrag = false;

private:
    void LetGo() { isDrag = isDrag_BEGIN = false; }
    void BeginDrag();
    void DragTo(Vector2 point);

    Injected<ITouchManager> touchManager{this};
    Injected<ISceneState> sceneState{this};
    Injected<CellMM> cellMM{this};
    Injected<CameraMM> cameraMM{this};

    Color COLOR_strelka;
    /// A touch has landed on the dial, and may become a drag.
    bool isDrag_BEGIN = false;
    /// The finger's last point on the board, and where the dial would be if nothing kept it in.
    Vector2 pos2Drag{0};
    Vector2 pos2KrugCurent{0};
};

} // namespace cog
