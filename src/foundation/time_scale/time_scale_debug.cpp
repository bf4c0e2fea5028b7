/*
 * Fetches the object's text on waking and rewrites it each frame with the current time scale.
 */
#include "foundation/time_scale/time_scale_debug.h"

#include "engine/runtime/time.h"
#include "engine/text/text.h"

#include <fmt/format.h>

namespace cog {

void TimeScaleDebugIndicator::OnWake() {
    text = &Object().Get<Text>();
}

void TimeScaleDebugIndicator::OnFrame() {
    if (text)
        text->SetText(fmt::format("TimeScale: {}", Time::Scale()));
}

} // namespace cog
