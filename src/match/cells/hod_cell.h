#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

class CardSaver;
class CellOne;
class CellSaver;

/// The families of cards, by what they are played on.
enum class CardUse { OnLock, OnGrass, OnSea, OnTree, OnWheat, Blast, SteelUpgrade, MagUpgrade };

/// Throws `out_of_range` for a value that is no card.
CardUse UseOf(TypeCard typeCard);

/// How a family of cells behaves: which cards it takes, and what a pass of work does. A cell keeps one of
/// each class and enters it again for every new kind, so `Enter` must set all of its state afresh.
class HodCell : public AbstractBehaviour {
public:
    void Init(CellOne& cellOne1) { cellOne = &cellOne1; }

    /// By the time of these two, the cell has its new kind.
    virtual void Enter(TypeCell /*typeCell*/) {}
    virtual void Exit() {}
    /// Once, as the cell goes away.
    virtual void Dispose() {}

    virtual void DoWorkMy() { Work(); }
    virtual void DoWorkEnemy() { Work(); }
    virtual void SetUnitCurent(int /*lvl*/, int /*countUnitMax*/, int /*countUnitCurent*/) {}

    /// The rules are the same for both sides.
    virtual bool isCanUseCard(TypeCard typeCard) const = 0;
    /// Does nothing with a card that is refused.
    void UseCard(TypeCard typeCard);

    /// Lights the cell if it would take the card, and puts it out.
    void UserDragCard_start(TypeCard typeCard);
    void UserDragCard_finish();
    bool IsLit() const { return isLight; }
    /// These change only a lit cell.
    void LightSellect_on();
    void LightSellect_off();

protected:
    /// A pass of work, for a behaviour that needs no more than one way for both sides.
    virtual void Work() {}
    /// Carries out an accepted card: dynamite blasts the cell, and any other builds its kind on it.
    virtual void Play(TypeCard typeCard);

    /// The passes that a new field or building of the cell's kind lasts: a tenth more for each card level.
    int FullStock() const;
    /// The opponent's stocks are not shown.
    void ShowStock(int count) const;

    Injected<CardSaver> cardSaver{this};
    Injected<CellSaver> cellSaver{this};
    CellOne* cellOne = nullptr;

private:
    bool isLight = false;
};

} // namespace cog
