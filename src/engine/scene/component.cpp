/*
 * Passes a component's requests on to the lifecycle: a change of enabling takes effect at once,
 * while destruction waits for the next DestroyDoomed.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

namespace cog {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(isEnabled_, enabled) != enabled)
        Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Current().Doom(*this);
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", type_->name, object_->Path());
}

} // namespace cog
