#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

/// The row of the player's resource counters.
class ResMM : public AbstractService<ResMM> {
public:
    /// Sets up the scene's counters, and hides their row.
    void Init();
    void ShowRes() { GOB_contRes->SetActive(true); }
    void HiedRes() { GOB_contRes->SetActive(false); }

    SceneObject* GOB_contRes = nullptr;
};

} // namespace cog
