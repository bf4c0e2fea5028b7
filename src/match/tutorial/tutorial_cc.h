#pragma once

#include "engine/tasks/cancel.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

class Camera;
class CardStoreMM;
class CellMM;
class CellOne;
class EnemyMM;
class IHandManager;
class IHodManager;
class ISceneStateManager;
class KrugMM;
class ResSaver;

/// The script that takes the place of a newcomer's first build phase. It asks for one move at a time, with a
/// hint and the hand, and allows no other. Its scene state is the first one below it.
class TutorialCC : public AbstractBehaviour {
public:
    /// Starts the script.
    void Init();
    /// The card of the current step has been played.
    void SET_TUTORIAL_isProcessBuyStore__FINISH() { TUTORIAL_isProcessBuyStore = false; }

    /// Offers one card, and waits until it is on the cell.
    Task Store(TypeCard typeCard11, CellOne& cellOne11, SceneObject& lable);
    /// The hand slides from a card to a point of the world until the card is played.
    Task Store_to_Mir(const SceneObject& TRM_Pixel_from, Vector3 posMir_to);
    /// The hand slides between two points of the world until the dial is at its target.
    Task Mir_to_Mir(Vector3 posMir_from, Vector3 posMir_to);

    void OnFrame() override;

    /// The hints, in the order of their steps. Each is put on the point of the screen that it is about.
    SceneObject* lable_Res_1 = nullptr;
    SceneObject* lable_Res_2 = nullptr;
    SceneObject* lable_CollectionArea = nullptr;
    SceneObject* lable_Do_Expand = nullptr;
    SceneObject* lable_War1 = nullptr;
    SceneObject* lable_War2 = nullptr;
    SceneObject* lable_War3 = nullptr;
    SceneObject* lable_Tower = nullptr;
    SceneObject* lable_CollectionArea_2 = nullptr;

    /// While a step waits for a card: the only kind that can be picked up, and the cell that every drop goes
    /// to.
    bool TUTORIAL_isProcessBuyStore = false;
    TypeCard TUTORIAL_canBuyTypeCard = TypeCard::not_;
    CellOne* TUTORIAL_CellOne_target = nullptr;
    /// While a step waits for the dial: where it has to be brought.
    bool TUTORIAL_isProcessMove_Krug = false;
    Vector3 TUTORIAL_posMir_targetKrug{0};

private:
    Task StartTutorial();
    Task BuildArmy();
    /// Waits until the dial has been dragged between two blocks, each named by its lower left cell, and locks
    /// it.
    Task MoveDial(Vector2Int from, Vector2Int to, SceneObject& lable);
    void ShowHint(SceneObject& lable, Vector3 posMir);
    /// Raises these resources to `least` where the player has less.
    void TopUp(std::initializer_list<TypeRes> kinds, int least);

    CellOne& Cell(Vector2Int index) const;
    /// Halfway between a cell and the one on its right.
    Vector3 RightEdge(Vector2Int index) const;
    Vector3 BlockCentre(Vector2Int lowerLeft) const;

    Injected<ISceneStateManager> sceneStateManager{this};
    Injected<CellMM> cellMM{this};
    Injected<KrugMM> krugMM{this};
    Injected<CardStoreMM> cardStoreMM{this};
    Injected<ResSaver> resSaver{this};
    Injected<IHandManager> handManager{this};
    Injected<IHodManager> hodManager{this};
    Injected<EnemyMM> enemyMM{this};
    CancelSource cts;
    Plane myPlaneZ0;
    Camera* cametaMain = nullptr;
};

} // namespace cog
