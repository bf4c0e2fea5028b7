/*
 * Gives way to the battle and ignores any other request.
 */
#include "match/phases/match_hod.h"

#include "match/phases/hod_battle.h"

namespace cog {

void HodBeforeBattle::TrySwichHod(HodKind wanted) {
    if (wanted.Is<Hod_Battle>())
        hodManager->SwitchHod<Hod_Battle>();
}

} // namespace cog
