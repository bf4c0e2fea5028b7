/*
 * Picks the first league whose maxCup exceeds the cups, which relies on ascending order.
 */
#include "progress/savers/liga_saver.h"

namespace cog {

const LigaTable& LigaSaver::Get_LigaTable_fromCup(int countCup) const {
    for (const LigaTable& league : xxxTableS)
        if (league.maxCup > countCup)
            return league;
    return xxxTableS.at(xxxTableS.size() - 1);
}

} // namespace cog
