#pragma once

#include "engine/injection/container.h"
#include "engine/scene/component.h"

namespace cog {

/// A component that makes bindings in the nearest context at or above its object.
///
/// A context's installers run in hierarchy order, active or not, before anything in it is injected or woken.
/// While `Install` runs, the installer's own injected fields hold what earlier installers have bound.
class Installer : public Component {
public:
    virtual void Install(Container& container) = 0;
};

} // namespace cog
