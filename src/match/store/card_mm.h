#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

/// The match's service for cards as such. They need no state beyond the store's, so it has none.
class CardMM : public AbstractService<CardMM> {
public:
    void Init() {}
};

} // namespace cog
