#include "engine/physics3d/meetings.h"

#include "engine/scene/guard.h"

namespace cog::physics3d {
namespace {

void Tell(Collider3D& listener, Collider3D& other, bool isTrigger) {
    const auto event = isTrigger ? &ContactEvents3D::onTriggerEnter : &ContactEvents3D::onContact;
    Guarded(&listener, [&] { (listener.*event).Raise(other); });
    if (Body3D* body = listener.AttachedBody())
        Guarded(body, [&] { (body->*event).Raise(other); });
}

} // namespace

void Meetings::Note(Collider3D& first, Collider3D& second) {
    const bool isTrigger = first.isTrigger || second.isTrigger;
    const auto known = std::ranges::find_if(pairs, [&](const Pair& pair) {
        const bool isSame = (pair.first == &first && pair.second == &second) ||
                            (pair.first == &second && pair.second == &first);
        return isSame && pair.isTrigger == isTrigger && !pair.IsBroken();
    });
    if (known == pairs.end())
        pairs.push_back({&first, &second, isTrigger});
    else
        known->isCurrent = true;
}

void Meetings::Report() {
    std::erase_if(pairs, [](const Pair& pair) { return !pair.isCurrent; });
    // Listeners cannot add or remove pairs, only break them; and nothing is freed before the frame ends.
    for (Pair& pair : pairs) {
        pair.isCurrent = false;
        if (!std::exchange(pair.isNew, false) || pair.IsBroken())
            continue;
        Tell(*pair.first, *pair.second, pair.isTrigger);
        // The second was hit even if the first has left over it, so the order of the two does not matter.
        if (!pair.isSecondGone)
            Tell(*pair.second, *pair.first, pair.isTrigger);
    }
}

void Meetings::Forget(const Collider3D& collider) {
    for (Pair& pair : pairs) {
        pair.isFirstGone |= pair.first == &collider;
        pair.isSecondGone |= pair.second == &collider;
    }
}

} // namespace cog::physics3d
