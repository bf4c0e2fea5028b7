#include "engine/ui/scroll_view.h"

#include "engine/runtime/time.h"

namespace cog {
namespace {

/// Per second: how fast a fling slows down, how fast it does so beyond an end, and how fast it returns.
constexpr float friction = 2.2f;
constexpr float endFriction = 25;
constexpr float springRate = 13;
/// How quickly the measured speed follows the finger.
constexpr float trackingRate = 22;
constexpr float restingSpeed = 4;
constexpr float restingDistance = 0.05f;

/// How far the content follows a finger that pulls it `overshoot` beyond an end: less and less.
Vector2 Stretch(Vector2 overshoot, Vector2 view) {
    constexpr float give = 0.55f;
    return overshoot * give / (glm::abs(overshoot) * give / glm::max(view, 1.0f) + 1.0f);
}

} // namespace

void ScrollView::OnAdded() {
    UiElement::OnAdded();
    GetRect().clipsChildren = true;
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::CentreOn(const UiRect& target) {
    const Vector3 centre = target.Object().LocalToWorld({target.LocalRect().Centre(), 0});
    const Vector2 offset = GetRect().LocalRect().Centre() - Vector2(Object().WorldToLocal(centre));
    const Vector2 position = content->AnchoredPosition() + offset * Axes();
    content->SetAnchoredPosition(position - Overshoot(position));
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragging = content != nullptr;
    if (content)
        pulledTo = previous = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging)
        return;
    const Vector2 moved =
        Object().WorldToLocal({event.position, 0}) - Object().WorldToLocal({event.position - event.delta, 0});
    pulledTo += moved * Axes();
    const Vector2 overshoot = Overshoot(pulledTo);
    content->SetAnchoredPosition(pulledTo - overshoot + Stretch(overshoot, GetRect().Size()));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0)
        return;
    if (!isDragging)
        return Glide(seconds);
    const Vector2 position = content->AnchoredPosition();
    velocity = glm::mix((position - previous) / seconds, velocity, std::exp(-trackingRate * seconds));
    previous = position;
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    const Rect view = GetRect().LocalRect();
    const Vector2 pivot = Vector2(content->Object().LocalPosition()) + position - content->AnchoredPosition();
    // Content smaller than the view counts as that large, and so rests at the side of its pivot.
    const Vector2 size = glm::max(content->Size(), view.Size());
    const Vector2 low = pivot - size * content->Pivot();
    return (glm::max(low - view.min, 0.0f) + glm::min(low + size - view.max, 0.0f)) * Axes();
}

void ScrollView::Glide(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 overshoot = Overshoot(position);
    if (velocity == Vector2() && glm::length(overshoot) < 1e-3f)
        return;
    for (int axis = 0; axis < 2; ++axis) {
        const bool isBeyond = std::abs(overshoot[axis]) > restingDistance;
        velocity[axis] *= std::exp(-(isBeyond ? endFriction : friction) * seconds);
        if (std::abs(velocity[axis]) < restingSpeed)
            velocity[axis] = 0;
        const float returned = isBeyond ? 1 - std::exp(-springRate * seconds) : 1;
        position[axis] += velocity[axis] * Axes()[axis] * seconds - overshoot[axis] * returned;
    }
    content->SetAnchoredPosition(position);
}

} // namespace cog
