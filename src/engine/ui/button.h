#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// Makes its object's rectangle tappable. The object and all below it sink while pressed and turn grey while
/// not interactable; both only in the picture, so that tweens and colours are left alone.
class Button final : public UiElement, public IPressHandler, public IClickHandler {
public:
    Event<> onClick;
    bool interactable = true;
    /// False for a button that is only an area, such as a backdrop that closes its window.
    bool showsState = true;

    /// Whether a tap would count: it is running, and it and the groups above it are interactable.
    bool IsInteractable() const;
    /// How far it has sunk, from 0 to 1.
    float Sink() const;

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isPressed = false;
    double releasedAt = -1;
};

} // namespace cog
