#pragma once

#include "engine/core/type_key.h"

#include <stdexcept>
#include <string>

namespace cog {

/// The first of the pointers in `items` that points at a `T`; throws when none does.
template <class T, class Pointers>
T& FirstOfType(const Pointers& items) {
    for (const auto& item : items)
        if (T* match = dynamic_cast<T*>(&*item))
            return *match;
    throw std::logic_error("There is no " + std::string(TypeName<T>()) + " to switch to");
}

} // namespace cog
