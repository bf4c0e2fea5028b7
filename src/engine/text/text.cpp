/*
 * Holds a string and its style, and lays them out on demand. Setters that change something only
 * mark the layout stale and notify the subclass.
 */
#include "engine/text/text.h"

namespace cog {

void Text::SetText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style)
        Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size)
        Changed();
}

const TextLayout& Text::Layout() const {
    const Vector2 box = Box().Size();
    // The box comes from the subclass and can change without a call to `Changed`, so it is
    // compared each time.
    if (isLayoutStale || box != layoutBox) {
        layout.Set(text_, style_, box);
        layoutBox = box;
        isLayoutStale = false;
    }
    return layout;
}

Rect Text::Bounds() const {
    const Rect& bounds = Layout().Bounds();
    return {Box().min + bounds.min, Box().min + bounds.max};
}

void Text::Changed() {
    isLayoutStale = true;
    OnTextChanged();
}

} // namespace cog
