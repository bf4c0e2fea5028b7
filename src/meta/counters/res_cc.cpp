/*
 * Lifts the counters' lock and redraws them, still less whatever `withheld` names.
 */
#include "meta/counters/res_cc.h"

#include "meta/counters/res_one.h"

namespace cog {

void ResCC::Unlock() {
    isLockUpdateInfoRes = false;
    for (META::ResOne* counter : Object().SceneRoot().FindAllInChildren<META::ResOne>())
        counter->ShowStoredValue();
}

} // namespace cog
