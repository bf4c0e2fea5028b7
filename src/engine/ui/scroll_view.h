#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// A window onto a larger rectangle, which the finger drags and flings, and which springs back at its ends.
/// Its own rectangle is the viewport and clips the content.
class ScrollView final : public UiElement, public IPressHandler, public IDragHandler {
public:
    /// A child of this object.
    UiRect* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    /// In canvas units a second.
    Vector2 velocity;

    UiRect& Viewport() const { return GetRect(); }
    /// Jumps, as far as the ends allow, so that a rectangle inside the content is in the middle of the view.
    void CentreOn(const UiRect& target);

    void OnAdded() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }

private:
    Vector2 Axes() const { return {horizontal, vertical}; }
    /// How far the content would be beyond its ends at this anchored position.
    Vector2 Overshoot(Vector2 position) const;
    void Glide(float seconds);

    bool isDragging = false;
    /// Where the finger would have the content, were there no ends, and where the content was a frame ago.
    Vector2 pulledTo;
    Vector2 previous;
};

} // namespace cog
