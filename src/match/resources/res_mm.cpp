/*
 * Sets up the counters found under the scene root, then hides their row.
 */
#include "match/resources/res_mm.h"

#include "match/resources/res_one.h"

namespace cog {

void ResMM::Init() {
    for (ResOne* counter : Object().SceneRoot().FindAllInChildren<ResOne>())
        counter->init();
    HiedRes();
}

} // namespace cog
