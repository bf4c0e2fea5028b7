#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main.h"

#include <map>

namespace cog {

/// Holds the currency counters back, so that a reward shows when its icons land although it was saved before.
class ResCC : public AbstractBehaviour {
public:
    void Init() {}

    /// Lifts the lock, and has every counter show its stored value.
    void Unlock();

    /// While set, the counters ignore the store.
    bool isLockUpdateInfoRes = false;
    /// What the store holds already but the counters are yet to show.
    std::map<DataMainPeremen, int> withheld;
};

} // namespace cog
