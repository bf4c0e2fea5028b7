/*
 * Builds tweens for UI components by pairing a getter with a setter and passing them on with the
 * end value and the seconds. Rectangle tweens go through `OnRect`, which targets the scene object;
 * the others target the component itself. The lambdas refer to the component directly, so a tween
 * must not run on after it is gone.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace cog::tween {
namespace {

template <auto get, auto set, class Widget>
TweenedProperty Accessed(Widget& widget) {
    return TweenedProperty::Of([&widget] { return (widget.*get)(); },
                               [&widget](auto value) { (widget.*set)(value); });
}

Tween OnRect(UiRect& rect, TweenedProperty property, TweenValue to, float seconds) {
    // The target is the object, which can outlive its rectangle, so the rectangle is named as
    // holder to end the tween with it.
    property.holder = rect;
    return Property(rect.Object(), std::move(property), to, seconds);
}

template <int axis>
TweenedProperty AnchoredAxis(UiRect& rect) {
    const auto write = [&rect](float value) {
        // Read afresh on each write, so that an x tween and a y tween can run together without
        // undoing each other.
        Vector2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenedProperty::Of([&rect] { return rect.AnchoredPosition()[axis]; }, write);
}

} // namespace

Tween MoveAnchored(UiRect& rect, Vector2 to, float seconds) {
    return OnRect(rect, Accessed<&UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition>(rect), to, seconds);
}

Tween MoveAnchoredX(UiRect& rect, float to, float seconds) {
    return OnRect(rect, AnchoredAxis<0>(rect), to, seconds);
}

Tween MoveAnchoredY(UiRect& rect, float to, float seconds) {
    return OnRect(rect, AnchoredAxis<1>(rect), to, seconds);
}

Tween Resize(UiRect& rect, Vector2 to, float seconds) {
    return OnRect(rect, Accessed<&UiRect::SizeDelta, &UiRect::SetSizeDelta>(rect), to, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween SliderValue(Slider& slider, float to, float seconds) {
    return Property(slider, Accessed<&Slider::Value, &Slider::SetValue>(slider), to, seconds);
}

Tween FontSize(Text& text, float to, float seconds) {
    return Property(text, Accessed<&Text::FontSize, &Text::SetFontSize>(text), to, seconds);
}

} // namespace cog::tween
