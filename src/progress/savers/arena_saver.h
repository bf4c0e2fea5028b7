#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

/// The player's progress in one arena.
struct ArenaSave {
    TypeArena typeArena = TypeArena::not_;
    int numberArena = 0;
    bool isOpen = false;
    /// Its bar of cups is full.
    bool isComplete = false;
    int countCurrentCup = 0;
    int countWin = 0;

    auto Fields() {
        return std::array{Field{"typeArena", &typeArena},
                          Field{"numberArena", &numberArena},
                          Field{"isOpen", &isOpen},
                          Field{"isComplete", &isComplete},
                          Field{"countCurrentCup", &countCurrentCup},
                          Field{"countWin", &countWin}};
    }
};

/// An arena: what opens and completes it, and what a match there costs and wins.
struct ArenaTable {
    TypeArena typeArena = TypeArena::not_;
    ArenaSave ArenaSaveBegin;
    /// From 1.
    int numberArena = 0;
    std::string nameArena;
    Sprite sprite;

    int countCup_win = 0;
    int countCup_loss = 0;
    /// The cups that complete it.
    int countCup_max = 0;
    /// It opens when the cups ever won reach the sum of this over it and the arenas before it.
    int plusCup_forOpenArena = 0;
    /// Unless 0, the number of the arena that must be open before this one is listed.
    int viewArena_whenOpenArena = 0;

    int Enter_Gem = 0;
    /// The chest for a win. The win that completes the arena also opens one of the next level.
    int Win_lvlChest = -1;
    int Win_Key = 0;
    int Win_Gem = 0;
};

struct IOnChangeArena : Hook<IOnChangeArena> {};

/// The arenas, in order, and the player's way through them.
class ArenaSaver : public AbstractSaver<TypeArena, ArenaSave, ArenaTable, ArenaSaver> {
public:
    ArenaSaver()
        : AbstractSaver(&ArenaTable::typeArena, &ArenaTable::ArenaSaveBegin, &ArenaSave::typeArena) {}

    bool Save() override { return SaveAndNotify(OnChangeArena); }

    const ArenaTable& Get_ArenaTable(TypeArena kind) const { return Get_Table(kind); }
    const ArenaTable& Get_ArenaTable(int nomerArena1234) const {
        return Get_Table(TypeArena(nomerArena1234));
    }
    const std::vector<ArenaTable>& Get_ArenaTableS() const { return xxxTableS; }
    ArenaSave& Get_ArenaSave(TypeArena kind) { return Get_Save(kind); }
    ArenaSave& Get_ArenaSave(int nomerArena1234) { return Get_Save(TypeArena(nomerArena1234)); }
    std::vector<ArenaSave>& Get_ArenaSaveS() { return list_XXXSave; }

    /// The number of the first arena that is not complete; 1 when all are.
    int Get_numberArena_FIRST() const;
    /// The fee to play there: none for that first arena, nor for a complete one.
    int Get_Enter_Gem(int numberArena);

    ObserverList<IOnChangeArena> OnChangeArena;
};

} // namespace cog
