#pragma once

#include "engine/tasks/cancel.h"
#include "feedback/fly/fly_manager.h"
#include "foundation/base/abstract_behaviour.h"

#include <functional>

namespace cog {

class ArenaCC;
class ArenaSaver;
class IDataMainManager;
class Image;
class MetaMM;
class PaginatedScrollRect;
class Slider;
class Text;
struct ArenaSave;
struct ArenaTable;

/// One page of the carousel: an arena that is closed, in progress or completed. It also records and plays the
/// arena's share of a match's result.
class ArenaOne : public AbstractBehaviour {
public:
    void OnWake() override;

    /// Draws arena `indexArena1 + 1`, which opens at `needCupForOpen` cups ever won.
    void Init(int indexArena1, int needCupForOpen, ArenaCC& arenaCC1);
    /// An open page ignores it.
    void Update_needCupForOpen(int needCupForOpen);
    /// Does nothing unless the arena is closed and the cups are there.
    void OpenArena();

    Task ArenaWin(CancelToken token);
    /// `isLossAuto` is for a match that was left unfinished.
    Task ArenaLoss(CancelToken token, bool isLossAuto);

    /// Counts a win in the open arena `nomerArena`, with its cups, and saves the record. A win that completes
    /// the arena pays the bonus too, after `beforeBonus`, and leaves the win's note saying that the slot
    /// chest is still to come. Gives whether it completed the arena.
    static bool TakeWin(IDataMainManager& store, ArenaSaver& arenas, int nomerArena,
                        const std::function<void()>& beforeBonus = {});
    /// Adds the bonus for completing an arena to the store, unsaved.
    static void CreditBonus(IDataMainManager& store, const ArenaTable& table);

    /// The icons that carry a reward, which the store holds already, to the counters.
    void Fly_WIN(const ArenaTable& table);
    void Fly_Complete(const ArenaTable& table);
    void Fly_LOSS(const ArenaTable&) {}

    /// The cups are there and the arena is still closed.
    bool isNeedOpen = false;
    int indexArena = -1;
    int nomerArena = -1;
    bool isOpen = false;

    SceneObject* gobLock = nullptr;
    SceneObject* gobViewCup = nullptr;
    Text* textArena = nullptr;
    Text* textName = nullptr;
    Image* imageMain = nullptr;
    SceneObject* gobNeedCup = nullptr;
    Text* textNeedCup = nullptr;
    SceneObject* gobArenaCompleted = nullptr;
    SceneObject* gobPlusWin = nullptr;
    Text* textPlusWin = nullptr;
    SceneObject* gobPlusLoss = nullptr;
    Text* textPlusLoss = nullptr;
    Slider* mySlider_cup = nullptr;
    Text* text_cup = nullptr;

private:
    const ArenaTable& Table() const;
    ArenaSave& Record() const;

    /// A page looks the same whether it is selected or not.
    void OnSelectedPageChanged(int) {}

    /// Shows the parts that belong to the arena's state.
    void ShowState();
    float CupShare() const;
    void ShowCups(int cups);
    void AnimateCups();

    /// Flies these gems and their hammers. A bonus is released to the counters when it lands.
    void FlyReward(int gems, bool isBonus);

    Injected<IDataMainManager> dataMainManager{this};
    Injected<MetaMM> metaMM{this};
    Injected<ArenaSaver> arenaSaver{this};
    Injected<IUIFlyMetaManager> uiFlyManager{this};
    ArenaCC* arenaCC = nullptr;
    PaginatedScrollRect* paginatedScrollRect = nullptr;
};

} // namespace cog
