#pragma once

#include "engine/core/math.h"

namespace cog {

class SceneObject;

/// The pointer as a handler sees it, in screen pixels with y up.
struct PointerEvent {
    Vector2 position;
    /// The movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
};

/// Base of the interfaces below. A running component with one of them makes its object's rectangle a tap
/// target. Each kind of event goes to the nearest object, from the topmost target upwards, that handles it.
class IPointerHandler {
public:
    /// False lets the pointer pass as if the handler were not there.
    virtual bool TakesPointer() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// When the finger lifts, wherever that is, or when another object's drag takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler : public virtual IPointerHandler {
public:
    /// The finger went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// The finger has moved a few units from where it went down. `OnDrag` follows in the same frame.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// The topmost tap target at a screen pixel, or null.
SceneObject* TapTargetAt(Vector2 pixel);
/// Whether the pointer, where it is now, is over a tap target.
bool IsPointerOverUi();

} // namespace cog
