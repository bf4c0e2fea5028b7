#pragma once

#include "engine/scene/component.h"

namespace cog {

/// Base of a component that answers the clicks of the button on its own object.
class ButtonAction : public Component {
public:
    void OnWake() override;

protected:
    virtual void OnClick() = 0;
};

} // namespace cog
