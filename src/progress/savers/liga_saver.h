#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

/// There is no progress to keep about a league: the cups decide it.
struct LigaSave {
    TypeLiga typeLiga = TypeLiga::not_;

    auto Fields() { return std::array{Field{"typeLiga", &typeLiga}}; }
};

/// A league: its badge, its names and the cups that it takes to leave it.
struct LigaTable {
    TypeLiga typeLiga = TypeLiga::not_;
    LigaSave LigaSaveBegin;
    int lvlLiga = 0;
    Sprite sprite;
    /// It holds the players with fewer cups than this.
    int maxCup = 0;
    std::string nameLiga;
    std::string fullNameLiga;
};

struct IOnChangeLiga : Hook<IOnChangeLiga> {};

/// The leagues, from the lowest up.
class LigaSaver : public AbstractSaver<TypeLiga, LigaSave, LigaTable, LigaSaver> {
public:
    LigaSaver() : AbstractSaver(&LigaTable::typeLiga, &LigaTable::LigaSaveBegin, &LigaSave::typeLiga) {}

    bool Save() override { return SaveAndNotify(OnChangeLiga); }

    const LigaTable& Get_LigaTable(TypeLiga kind) const { return Get_Table(kind); }
    const LigaTable& Get_LigaTable(int lvl) const { return Get_Table(TypeLiga(lvl)); }
    const std::vector<LigaTable>& Get_LigaTableS() const { return xxxTableS; }
    LigaSave& Get_LigaSave(TypeLiga kind) { return Get_Save(kind); }
    std::vector<LigaSave>& Get_LigaSaveS() { return list_XXXSave; }

    /// The league of a player with these cups; the last one has no upper end.
    const LigaTable& Get_LigaTable_fromCup(int countCup) const;

    ObserverList<IOnChangeLiga> OnChangeLiga;
};

} // namespace cog
