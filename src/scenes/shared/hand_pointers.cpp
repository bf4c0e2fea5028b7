/*
 * Builds the object tree of the hand service: a layer whose canvas holds the gestures, and the
 * HandManager on the service object above it. Clicks, sweeps and joysticks get widgets of their
 * own, while the four stroke components share one node. Each part is made first and its address
 * then given to the component that works on it. Taps differ: the manager gets TapPointer as a
 * recipe, not a finished object.
 */
#include "scenes/shared/hand_pointers.h"

#include "feedback/hand/hand_joysticks.h"
#include "feedback/hand/hand_strokes.h"
#include "feedback/hand/hand_sweeps.h"
#include "feedback/hand/hand_taps.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// A point measured from the canvas's lower left corner, as the gestures measure theirs.
Place CanvasPoint(Vector2 size = {}) {
    return At({0, 0}, {}, size);
}

/// A hand whose fingertip is at its anchored position.
Image& Hand(Parent parent, std::string name, Art art, Place place = Sized({})) {
    // Size and pivot come from the sprite, so whatever the caller's place holds for them is lost;
    // only its anchors and position count.
    place.sizeDelta = art.sprite.CanvasSize();
    place.pivot = art.sprite.Pivot();
    return Picture(parent, std::move(name), art, place);
}

Image& Ring(Parent parent) {
    return Picture(parent, "Ring", "hand/ring", Sized({47, 47}));
}

// Returns the same rectangle, so that a part can be switched off in the expression that wires it
// up.
UiRect& Hidden(UiRect& rect) {
    rect.Object().SetActive(false);
    return rect;
}

UiRect& Trail(Parent parent, std::string name) {
    Place place = CanvasPoint({1, 9});
    // The pivot is the middle of the left end, so lengthening or turning the trail leaves its
    // start in place.
    place.pivot = {0, 0.5f};
    return Hidden(Plate(parent, std::move(name), "hand/trail", place).GetRect());
}

void TapPointer(SceneObject& pointer) {
    // Static, because each pointer keeps only the clip's address. The clip finds its targets by
    // name, so the children below must stay "Hand" and "Ring". The ring starts to grow at 0.3,
    // just as the hand reaches its smallest scale.
    static const AnimationClip tap =
        AnimationClip::Loop(1.2f)
            .Scale("Hand", {{0, 1.1f}, {0.3f, 0.85f}, {0.5f, 0.85f}, {0.8f, 1.1f}})
            .Scale("Ring", {{0, 0}, {0.3f, 0}, {0.7f, 1.1f}, {0.9f, 0}});
    CanvasPoint().ApplyTo(pointer);
    Ring(pointer);
    Hand(pointer, "Hand", "hand/up");
    pointer.Add<ClipPlayer>();
    pointer.Add<HandAnimation>().TapHand = &tap;
}

void ClickPointer(Parent canvas) {
    SceneObject& widget = Node(canvas, "Click");
    SceneObject& pointer = Node(widget, "Pointer", CanvasPoint());
    // The component sits on the widget and not on the pointer, so it stays active while the
    // pointer is hidden.
    auto& click = widget.Add<HandClick>();
    click.hand_all = &Hidden(UiRect::Of(pointer));
    click.hand_krug = &Ring(pointer).Object();
    click.hand_click = &Hand(pointer, "Pressed", "hand/pressed").Object();
    // The resting hand lies 10 to the right and 14 below the pressed one, whose fingertip is on
    // the point itself.
    click.hand_just = &Hand(pointer, "Resting", "hand/up", Centre({10, -14}, {})).Object();
}

template <class Sweep>
void SweepHint(Parent canvas, std::string name) {
    SceneObject& widget = Node(canvas, std::move(name), Centre({0, -120}, {}));
    widget.Add<Sweep>().RT_hand = &Hand(widget, "Hand", "hand/pressed").GetRect();
}

template <class Joystick>
void JoystickHint(Parent canvas, std::string name, float reach) {
    // `reach` is the rim's radius: 75 gives a ring 150 across.
    SceneObject& widget = Node(canvas, std::move(name), CanvasPoint(Vector2(2 * reach)));
    Picture(widget, "Rim", "shapes/ring", Stretch(), colors::white.WithAlpha(0.6f));
    widget.Add<Joystick>().RT_Circl = &Picture(widget, "Knob", "shapes/disc", Sized({44, 44})).GetRect();
}

} // namespace

HandManager& AddHandPointers(SceneObject& scene) {
    SceneObject& service = scene.AddChild("Hand");
    Canvas& canvas = MakeLayer(service.AddChild("State")).canvas;
    canvas.Object().Add<HandCanvas>();

    ClickPointer(canvas);
    SweepHint<HandHoriz>(canvas, "Sideways");
    SweepHint<HandInfinity>(canvas, "FigureEight");
    JoystickHint<HandJoystick>(canvas, "Joystick", 75);
    JoystickHint<HandJoystick2>(canvas, "FloatingJoystick", 62);

    SceneObject& strokes = Node(canvas, "Strokes");
    strokes.Add<HandFollow>();
    strokes.Add<HandPingPong>();
    strokes.Add<HandSlider>().lineSlider = &Trail(strokes, "SlideTrail");
    strokes.Add<HandSwipe>().lineSwipe = &Trail(strokes, "SwipeTrail");

    auto& manager = service.Add<HandManager>();
    manager.handStatic = &Hand(strokes, "MovingHand", "hand/pressed", CanvasPoint()).GetRect();
    manager.pref_handAnimation = {"Tap", TapPointer};
    return manager;
}

} // namespace cog
