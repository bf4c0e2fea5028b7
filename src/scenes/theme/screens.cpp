/*
 * Builds canvases, layers with a scene state of their own, and windows to put on them. MakeLayer
 * gives an object a context and a state, then a canvas whose controller gets the canvas and its
 * group. Window lays a dimmer first and a frame after it, and fills the frame with a body, a
 * ribbon and perhaps a close button. Its frame also gets PopUp, which replays its spring whenever
 * the state reports activation.
 */
#include "scenes/theme/screens.h"

#include "engine/tween/tween.h"
#include "foundation/states/canvas_controller.h"

namespace cog::theme {
namespace {

/// Springs its object up to full size, in real time, when its scene state is pushed.
class PopUp final : public AbstractBehaviour, public IOnStateActivate {
public:
    // The state is injected, so the widget must lie where an ISceneState can be found, such as
    // under an object given to MakeLayer.
    void OnEnable() override { Observe(state->OnActivate); }

    void Do(IOnStateActivate::Tag) override {
        // A state activated again within 0.22 seconds would leave two tweens pulling at one scale,
        // so a running one is ended first.
        tween::Kill(Object());
        Object().SetLocalScale(0.8f);
        tween::Scale(Object(), 1, 0.22f).Ease(Ease::OutBack).RealTime();
    }

private:
    Injected<ISceneState> state{this};
};

} // namespace

Canvas& ScreenCanvas(Parent parent, std::string name, int sortingOrder) {
    auto& canvas = Node(parent, std::move(name)).Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Canvas& StateCanvas(Parent parent) {
    Canvas& canvas = ScreenCanvas(parent, "Canvas", 0);
    auto& controller = canvas.Object().Add<CanvasController>();
    controller.Canvas = &canvas;
    controller.CanvasGroup = &canvas.Object().Add<CanvasGroup>();
    return canvas;
}

Layer MakeLayer(SceneObject& object, Below below) {
    object.MakeContext();
    auto& state = object.Add<SceneState>();
    state.updateParentState = below == Below::Runs;
    return {state, StateCanvas(object)};
}

Image& Dimmer(Parent canvas) {
    Image& dimmer = Plate(canvas, "Dimmer", Sprite::White(), Stretch(), palette::dimmer);
    // Takes taps over the whole canvas, so they do not fall through to what lies behind.
    dimmer.GetRect().isTapTarget = true;
    return dimmer;
}

WindowParts Window(Parent canvas, std::string_view title, Vector2 size, Closing closing, Hue ribbon) {
    Image& dimmer = Dimmer(canvas);
    Image& frame = Plate(canvas, "Frame", "ui/window", Sized(size));
    // The frame takes its own taps, so that one on the window does not count as one on the dimmer.
    frame.GetRect().isTapTarget = true;
    PopUpWithState(frame);
    SceneObject& body = Node(frame, "Body", Stretch({.left = 17, .top = 34, .right = 17, .bottom = 20}));
    Label& heading = Ribbon(frame, "Title", title, ribbon, At(align::top, {0, -4}, {202, 49})).label;
    // Stays null unless the window closes by button, so callers must check it before use.
    Button* close = nullptr;
    if (closing == Closing::ByButton)
        close = &PictureButton(frame, "Close", "ui/button_close", At(align::topRight, {-9, -9}, {40, 40}));
    return {dimmer, frame, body, heading, close};
}

void PopUpWithState(Parent widget) {
    widget.object.Add<PopUp>();
}

} // namespace cog::theme
