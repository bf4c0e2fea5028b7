#pragma once

#include "engine/scene/component.h"
#include "engine/text/raster_size.h"
#include "engine/text/text_layout.h"

#include <string>

namespace cog {

class DrawList;

/// A component that shows a string: a `Label` on a canvas or a `WorldText` in the world. Changing it is
/// cheap, since it is laid out only when drawn or measured.
class Text : public Component {
public:
    /// Its alpha fades the outline and the tagged letters too.
    Color color;

    /// In UTF-8, tags included. Bytes that are not valid show as a replacement mark.
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// The style's size, which for a text that shrinks to fit is its maximum.
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);

    /// What it is set in, in its object's space.
    virtual Rect Box() const = 0;
    /// The text as it stands in the box now.
    const TextLayout& Layout() const;
    /// What its lines cover, in its object's space.
    Rect Bounds() const;
    /// Adds its quads to a list whose transform is its object's. `tint` multiplies its colour.
    void Draw(DrawList& list, Color tint = {}) const;

protected:
    virtual void OnTextChanged() {}

private:
    void Changed();

    std::string text_;
    TextStyle style_;
    mutable TextLayout layout;
    mutable Vector2 layoutBox;
    mutable bool isLayoutStale = true;
    mutable RasterSize rasterSize;
};

} // namespace cog
