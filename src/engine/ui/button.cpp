#include "engine/ui/button.h"

#include "engine/runtime/time.h"
#include "engine/ui/canvas_group.h"

namespace cog {
namespace {

/// It goes down at once and comes up over this time, so that even the quickest tap is seen.
constexpr double riseSeconds = 0.12;

} // namespace

bool Button::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInteraction(Object());
}

float Button::Sink() const {
    return isPressed ? 1
                     : static_cast<float>(std::max(0.0, 1 - (Time::RealNow() - releasedAt) / riseSeconds));
}

void Button::OnDisable() {
    isPressed = false;
    releasedAt = -1;
}

void Button::OnPointerDown(const PointerEvent&) {
    isPressed = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(isPressed, false))
        releasedAt = Time::RealNow();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        onClick.Raise();
}

} // namespace cog
