/*
 * Sets the game's time scale to the product of the registered handles' scales, recomputed whenever
 * one begins or ends. The list holds references, so a destroyed handle drops out at the next
 * recompute.
 */
#include "foundation/time_scale/time_scale_manager.h"

#include "engine/runtime/time.h"

#include <algorithm>

namespace cog {

void TimeScaleHandle::Init(float scale) {
    scale_ = scale;
    isValid = true;
}

void TimeScaleHandle::Reset() {
    scale_ = 0;
    isValid = false;
}

void TimeScaleManager::BeginTimeScale(TimeScaleHandle& handle, float scale) {
    // The scale belongs to the handle, not the entry: beginning at 0.5 and again at 0.8 gives
    // 0.64.
    static_cast<ITimeScaleHandleInternal&>(handle).Init(scale);
    handles.emplace_back(handle);
    Recompute();
}

void TimeScaleManager::EndTimeScale(TimeScaleHandle& handle) {
    const Ref<TimeScaleHandle> entry = handle;
    if (const auto first = std::ranges::find(handles, entry); first != handles.end())
        handles.erase(first);
    // Resetting a handle that is still registered would leave a factor of 0, and freeze the game.
    if (std::ranges::count(handles, entry) == 0)
        static_cast<ITimeScaleHandleInternal&>(handle).Reset();
    Recompute();
}

void TimeScaleManager::Recompute() {
    std::erase_if(handles, [](const Ref<TimeScaleHandle>& handle) { return !handle; });
    // With no handles the product stays 1, which is normal speed.
    float product = 1;
    for (const Ref<TimeScaleHandle>& handle : handles)
        product *= handle->Scale();
    Time::SetScale(product);
}

} // namespace cog
