#pragma once

#include "foundation/observers/observer_list.h"
#include "kits/pooling/live_set.h"

namespace cog {

/// Counts the things of one interface that have registered, and tells of each change and of the last one's
/// end. A component that is destroyed without leaving drops out unannounced.
template <class Member, class IOnCount, class IOnAllGone>
class Registry : public Tracked {
public:
    Registry(ObserverList<IOnCount>& onCount, ObserverList<IOnAllGone>& onAllGone)
        : onCount(onCount), onAllGone(onAllGone) {}

    /// Tells the count even when it was there already.
    void Add(Member& member) {
        const auto* tracked = dynamic_cast<const Tracked*>(&member);
        members.Add(member, tracked ? *tracked : *this);
        onCount.Dispatch(Count());
    }

    /// Does nothing for a stranger. `farewell` runs after the removal and before anyone is told.
    void Remove(Member& member, const std::invocable auto& farewell) {
        if (!members.Remove(member))
            return;
        farewell();
        onCount.Dispatch(Count());
        if (Count() == 0)
            onAllGone.Dispatch();
    }
    void Remove(Member& member) {
        Remove(member, [] {});
    }

    int Count() const { return members.Count(); }
    /// In order of registration.
    std::vector<Member*> Members() const { return members.Items(); }

private:
    ObserverList<IOnCount>& onCount;
    ObserverList<IOnAllGone>& onAllGone;
    LiveSet<Member> members;
};

} // namespace cog
