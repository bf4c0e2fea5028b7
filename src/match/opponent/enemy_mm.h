#pragma once

#include "foundation/base/abstract_service.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// The computer opponent.
class EnemyMM : public AbstractService<EnemyMM> {
public:
    /// Adds income to its purse, scaled by the difficulty.
    void PlusRes(TypeRes typeRes, float plusRes);
};

} // namespace cog
