/*
 * Turns a caught exception into one logged line that says whose code failed.
 */
#include "engine/scene/guard.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace cog {
namespace {

std::string Describe(const Tracked* source) {
    // A null source matches neither cast, and so is reported as the engine.
    if (const auto* component = dynamic_cast<const Component*>(source))
        return component->Describe();
    if (const auto* object = dynamic_cast<const SceneObject*>(source))
        return object->Path();
    return "the engine";
}

} // namespace

void ReportFailure(const Tracked* source, const std::exception_ptr& failure) {
    try {
        // Thrown again because only a catch clause can tell its type; `failure` must hold an
        // exception.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", Describe(source), error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", Describe(source));
    }
}

} // namespace cog
