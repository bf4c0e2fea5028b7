/*
 * Shares ownership of the live trackers and updates them from a copy of the list, so a callback
 * that adds or removes one cannot invalidate the loop.
 */
#include "kits/motion/do_matt_manager.h"

#include "engine/runtime/time.h"

#include <algorithm>

namespace cog {

void DoMattManager::Add(std::shared_ptr<DoMatt_tween> tracker) {
    tracker->Init(*this);
    tracker->isTicked = true;
    ListDoMatt_tween.push_back(std::move(tracker));
    is_DoMatt_tween = true;
}

void DoMattManager::Remove(DoMatt_tween& tracker) {
    const auto place =
        std::ranges::find_if(ListDoMatt_tween, [&](const auto& each) { return each.get() == &tracker; });
    if (place == ListDoMatt_tween.end())
        return;
    // The pass under way still holds the tracker in its copy and skips it by this flag.
    tracker.isTicked = false;
    ListDoMatt_tween.erase(place);
}

void DoMattManager::OnFrame() {
    if (!is_DoMatt_tween)
        return;
    passing = ListDoMatt_tween;
    for (const auto& tracker : passing)
        if (tracker->isTicked)
            tracker->Update(Time::Delta());
    passing.clear();
}

} // namespace cog
