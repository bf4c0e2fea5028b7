#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace cog {

class Image;

/// A value in a range, shown as a horizontal bar. It is a progress bar unless made `interactable`.
class Slider final : public UiElement, public IPressHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = false;
    /// Optional: the image whose fill amount follows the value, and a knob that moves across its parent.
    Image* fill = nullptr;
    UiRect* handle = nullptr;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps to the range; what is not a number counts as the minimum.
    void SetValue(float value);

    void OnWake() override { Show(); }
    bool TakesPointer() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float value_ = 0;
};

} // namespace cog
