#pragma once

#include "engine/runtime/system.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// Remembers which layouts are out of date, and rebuilds those, and no others, at the end of the frame.
class LayoutQueue final : public System {
public:
    static LayoutQueue& Current();

    /// Queues the outermost layout that depends on `rect`, if any does.
    void Mark(UiRect& rect);
    /// Rebuilds what is queued. An inactive layout stays dirty until it is enabled.
    void Flush();
    void Rebuild(UiRect& rect);

    void OnStage(Stage stage) override;

private:
    static void RebuildAxis(UiRect& rect, int axis);

    std::vector<Ref<UiRect>> queue;
    /// The changes of size that a rebuild makes need no further pass.
    bool isRebuilding = false;
};

} // namespace cog
