/*
 * Keeps a value within its range and mirrors it in a fill image and a knob. Dragging goes through
 * SetValue, which updates the visuals before it raises the event, and raises it only on a change.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace cog {

void Slider::SetValue(float value) {
    // Comparisons with NaN are false, so it falls through to the minimum.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed)
        onValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiRect* holder = handle ? handle->ParentRect() : nullptr;
    const UiRect& track = holder ? *holder : GetRect();
    const Rect area = track.LocalRect();
    if (area.Size().x <= 0 || !CanvasGroup::AllowsInteraction(Object()))
        return;
    const float x = track.Object().WorldToLocal({event.position, 0}).x;
    // On a track from -100 to 100 with a range of 0 to 10, x = 50 gives 0.75 and so 7.5. Beyond
    // the ends, SetValue clamps.
    SetValue(std::lerp(minValue, maxValue, (x - area.min.x) / area.Size().x));
}

void Slider::Show() {
    const float range = maxValue - minValue;
    const float fraction = range > 0 ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0;
    if (fill) {
        if (fill->fill == ImageFill::Whole)
            fill->fill = ImageFill::FromLeft;
        fill->fillAmount = fraction;
    }
    if (handle)
        handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

} // namespace cog
