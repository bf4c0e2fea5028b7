/*
 * Walks the saved arenas in list order to find the first incomplete one, which, like completed
 * arenas, is entered free; others cost `Enter_Gem`.
 */
#include "progress/savers/arena_saver.h"

namespace cog {

int ArenaSaver::Get_numberArena_FIRST() const {
    for (const ArenaSave& arena : list_XXXSave)
        if (!arena.isComplete)
            return arena.numberArena;
    return 1;
}

int ArenaSaver::Get_Enter_Gem(int numberArena) {
    if (numberArena == Get_numberArena_FIRST() || Get_ArenaSave(numberArena).isComplete)
        return 0;
    return Get_ArenaTable(numberArena).Enter_Gem;
}

} // namespace cog
