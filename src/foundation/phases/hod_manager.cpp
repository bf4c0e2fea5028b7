/*
 * Finds the phases at the start, enters the first, and swaps them until the manager is destroyed,
 * when each is disposed of.
 */
#include "foundation/phases/hod_manager.h"

#include <algorithm>

namespace cog {

void HodManager::OnStart() {
    list_Hod = Object().FindAllInChildren<Hod>();
    // All phases get their manager before one is entered, so that Enter may already use it.
    for (Hod* hod : list_Hod)
        hod->Init(*this);

    const auto first = std::ranges::find_if(list_Hod, &Hod::isFirst);
    if (first == list_Hod.end())
        throw std::logic_error("None of the phases is the first");
    current_Hod = *first;
    current_Hod->Enter();
}

void HodManager::OnDestroy() {
    if (current_Hod)
        current_Hod->Exit();
    for (Hod* hod : list_Hod)
        hod->Dispose();
}

void HodManager::SwitchTo(Hod& target) {
    current_Hod->Exit();
    current_Hod = target;
    target.Enter();
    OnChangeHod.Dispatch(*current_Hod);
}

} // namespace cog
