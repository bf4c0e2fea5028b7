#pragma once

#include "progress/kinds/match_kinds.h"

#include <functional>

namespace cog {

class CardSaver;
class CardUI;
class CellGroup;
class CellOne;
class CellSaver;
class Container;
class ResSaver;
struct CellGroupPoint;
struct CellTable;

/// What the player's moves are worth at one moment of a build phase. The dial's time is what is scarce, so
/// all worth is counted in passes: about what one pass over a tree brings while wood is wanted.
class Appraisal {
public:
    explicit Appraisal(const Container& services);

    /// What playing the card on a cell that takes it gains, less its price. Not worth doing at 0 or less.
    float OfPlay(const CardUI& card, const CellOne& cell) const;
    /// What the dial earns on the block in the time of one plain turn.
    float OfBlock(const CellGroupPoint& block) const;

private:
    float OfResource(TypeRes resource) const;
    float OfYield(const CellTable& field) const;
    float OfPass(const CellOne& cell) const;

    float GainOf(const CardUI& card, const CellOne& cell) const;
    float OfClearing(const CellOne& cell) const;
    float OfFlooding(const CellOne& cell) const;
    float OfBlasting(const CellOne& cell) const;
    float OfField(const CellTable& field, const CellOne& cell) const;
    float OfCamp(const CellTable& camp, const CellOne& cell) const;
    float OfBuilding(TypeCell kind, const CellOne& cell) const;

    /// Whether the camps need all the time that is left to fill.
    bool IsTimeToTrain(float secondsLeft) const;
    /// Whether the board has anything to spend the resource on.
    bool HasUseFor(TypeRes resource) const;
    int Count(const std::function<bool(const CellOne&)>& test) const;
    int CountOf(TypeCell kind) const;
    int Sources(TypeRes resource) const;
    int Purse(TypeRes resource) const;
    bool IsOpen(TypeCard card) const;

    const CellGroup& board;
    CardSaver& cards;
    CellSaver& cells;
    ResSaver& resources;
    bool isTimeToTrain;
};

} // namespace cog
