#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/states/scene_state.h"
#include "scenes/theme/widgets.h"

namespace cog::theme {

/// A canvas that always shows, at a fixed order. Those of scene states count up from 0 with the stack.
Canvas& ScreenCanvas(Parent parent, std::string name, int sortingOrder);
/// A child "Canvas" that shows and sorts with the scene state of the context that it is in.
Canvas& StateCanvas(Parent parent);

/// Whether the states below go on getting their updates while a layer shows.
enum class Below { Runs, Pauses };

/// A scene state and the canvas that shows while it is on the stack.
struct Layer {
    SceneState& state;
    Canvas& canvas;
};

/// Gives `object` a context and a scene state of its own, and a canvas under it. A service must not sit on
/// `object` itself, or only that context would know it: give the service a child for its layer.
Layer MakeLayer(SceneObject& object, Below below = Below::Runs);

/// Darkens the whole canvas and stops every tap.
Image& Dimmer(Parent canvas);

enum class Closing { ByButton, Never };

/// The parts of a framed window.
struct WindowParts {
    Image& dimmer;
    Image& frame;
    /// Where the content goes: 17 inside the frame at the sides, 20 at the bottom and 34 at the top.
    SceneObject& body;
    Label& title;
    /// Named "Close" and not yet wired to anything; null for `Closing::Never`.
    Button* close;
};

/// A dimmer, and over it a centred frame with a title ribbon that pops up whenever its scene state is pushed.
/// Up to 330 wide, it leaves room for the close button.
WindowParts Window(Parent canvas, std::string_view title, Vector2 size, Closing closing = Closing::ByButton,
                   Hue ribbon = Hue::Blue);

/// Has a widget spring up to its size whenever its scene state is pushed.
void PopUpWithState(Parent widget);

} // namespace cog::theme
