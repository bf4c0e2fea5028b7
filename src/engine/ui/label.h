#pragma once

#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// A text set in its object's rectangle.
class Label final : public Text {
public:
    UiRect& GetRect() const { return *rect; }

    /// The room it asks of a layout: its width on one line, and its height at the width it has.
    float PreferredSize(int axis) const;

    Rect Box() const override { return rect->LocalRect(); }
    void OnAdded() override { rect = &UiRect::Of(Object()); }

private:
    void OnTextChanged() override { rect->MarkLayoutDirty(); }

    UiRect* rect = nullptr;
};

} // namespace cog
