/*
 * Finds the tap target under the pointer and turns each touch into press, drag and click events.
 * On a press, the router looks up the nearest handler of each kind, from the target upwards, and
 * keeps those three objects until the touch ends. Movement goes to the drag receiver once it
 * passes a threshold, which also cancels the click. Both the lookup and the sending go through
 * AsHandler, so a component that stops running or refuses the pointer gets no further events.
 */
#include "engine/ui/pointer_router.h"

#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"
#include "engine/ui/canvas_stack.h"

namespace cog {
namespace {

/// How far the finger may wander in a tap, as a share of the screen's width.
constexpr float dragThreshold = 0.02f;

template <class Handler>
Handler* AsHandler(Component& component) {
    auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && handler->TakesPointer() ? handler : nullptr;
}

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& each) { return AsHandler<Handler>(*each); });
}

template <class Handler>
SceneObject* Receiver(SceneObject* target) {
    while (target && !Handles<Handler>(*target))
        target = target->Parent();
    return target;
}

// Every matching component on the object gets the event. The object is tested again on each turn,
// since a handler may destroy it.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*message)(const PointerEvent&),
          const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (Handler* handler = AsHandler<Handler>(component))
            Guarded(&component, [&] { (handler->*message)(event); });
    }
}

struct TargetFinder final : UiVisitor {
    explicit TargetFinder(Vector2 pixel) : pixel(pixel) {}

    bool Visit(SceneObject& object, const UiState& state) override {
        if (!state.takesPointer || !state.clip.Contains(pixel))
            return false;
        const auto* rect = object.Find<UiRect>();
        if (rect && rect->ContainsWorldPoint(pixel) &&
            (rect->isTapTarget || Handles<IPointerHandler>(object)))
            topmost = &object;
        return true;
    }

    Vector2 pixel;
    SceneObject* topmost = nullptr;
};

} // namespace

SceneObject* TapTargetAt(Vector2 pixel) {
    TargetFinder finder(pixel);
    CanvasStack::Current().Walk(finder);
    return finder.topmost;
}

SceneObject* ClickReceiverAt(Vector2 pixel) {
    return Receiver<IClickHandler>(TapTargetAt(pixel));
}

bool IsPointerOverUi() {
    return TapTargetAt(Engine::Current().input.GetPointer().position) != nullptr;
}

void PointerRouter::OnStage(Stage stage) {
    if (stage != Stage::Input)
        return;
    const Pointer& pointer = Engine::Current().input.GetPointer();
    // A new touch may land far from the last one, and that jump must not count as movement.
    event.delta = pointer.wasPressed ? Vector2() : pointer.position - event.position;
    event.position = pointer.position;
    if (pointer.wasPressed)
        Press();
    else if (dragged && event.delta != Vector2())
        Move();
    // Not an alternative to the press: both can come in one frame and still make a click. Movement
    // goes first, so that a last stretch past the threshold still prevents the click.
    if (pointer.wasReleased)
        Release();
}

void PointerRouter::Press() {
    event.pressPosition = event.position;
    SceneObject* target = TapTargetAt(event.position);
    pressed = Receiver<IPressHandler>(target);
    clicked = Receiver<IClickHandler>(target);
    dragged = Receiver<IDragHandler>(target);
    Send(pressed, &IPressHandler::OnPointerDown, event);
}

void PointerRouter::Move() {
    if (!isDragging) {
        // On a screen 1000 pixels wide, the finger must get 20 pixels away from where it went
        // down. After that, small movements count too.
        if (glm::distance(event.position, event.pressPosition) < dragThreshold * ScreenSize().x)
            return;
        isDragging = true;
        clicked = nullptr;
        // An object that handles both press and drag stays pressed until the finger lifts.
        if (pressed != dragged)
            Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
        Send(dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release() {
    Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
    // The object must still be what a tap here would click, so sliding off a button before lifting
    // cancels the click.
    if (const Ref<SceneObject> receiver = std::exchange(clicked, nullptr))
        if (ClickReceiverAt(event.position) == receiver.Get())
            Send(receiver, &IClickHandler::OnPointerClick, event);
    // A drag receiver is set at the press even if no drag begins, so only isDragging tells whether
    // an end is owed.
    if (std::exchange(isDragging, false))
        Send(dragged, &IDragHandler::OnEndDrag, event);
    dragged = nullptr;
}

} // namespace cog
