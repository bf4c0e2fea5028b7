#pragma once

#include "engine/text/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// A text set in its object's rectangle.
class Label final : public Text, public Graphic {
public:
    UiRect& GetRect() const { return *rect; }

    /// The room it asks of a layout: its width on one line, and its height at the width it has.
    float PreferredSize(int axis) const;
    /// The text as it stands in the rectangle now.
    const TextLayout& Layout() const { return LaidOut(rect->Size()); }

    void OnAdded() override { rect = &UiRect::Of(Object()); }
    void Paint(UiPainter& painter) const override;

private:
    void OnTextChanged() override { rect->MarkLayoutDirty(); }

    UiRect* rect = nullptr;
};

} // namespace cog
