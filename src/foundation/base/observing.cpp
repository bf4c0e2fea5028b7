/*
 * Raises the error for a failed cast in `Implementing`: a `logic_error`, since the class
 * declaration is at fault, not the input.
 */
#include "foundation/base/observing.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {

void ThrowNotImplemented(const Component& component, const TypeKey& interface) {
    throw std::logic_error(
        fmt::format("{} does not publicly implement {}", component.Describe(), interface.name));
}

} // namespace cog
