#pragma once

#include "foundation/base/abstract_behaviour.h"

namespace cog {

/// Keeps its object's rectangle clear of the notch on a tall screen.
class UI_SafeZona : public AbstractBehaviour {
public:
    void OnStart() override { UpdatePanel2(); }
    /// Does nothing unless the main camera's aspect has changed.
    void UpdatePanel2();

    float topMargin = 29;
    float bottomMargin = 0;

private:
    float aspect = 0;
};

} // namespace cog
