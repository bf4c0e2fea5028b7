#pragma once

#include "engine/core/ref.h"

#include <exception>

namespace cog {

/// Logs `failure` as an error, with the path of `source` when that is an object or a component.
void ReportFailure(const Tracked* source, const std::exception_ptr& failure);

/// Runs game code on behalf of `source`. An exception ends it and is logged, and the frame goes on.
template <class Callback>
void Guarded(const Tracked* source, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFailure(source, std::current_exception());
    }
}

} // namespace cog
