#include "foundation/observers/observer_handle_manager.h"

#include <algorithm>

namespace cog {

void ObserverHandleManager::Unobserve(ObserverHandle handle) {
    handle.Dispose();
    if (const auto held = std::ranges::find(handles, handle); held != handles.end())
        handles.erase(held);
}

void ObserverHandleManager::Clear() {
    for (const ObserverHandle& handle : handles)
        handle.Dispose();
    handles.clear();
}

} // namespace cog
