#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

// What is on the screen, for tools and tests that play the game. Rectangles are in pixels with y up, cut to
// the screen and to whatever clips them.

namespace cog {

class Button;
class Text;

struct SeenText {
    const Text* text;
    /// What its letters cover.
    Rect rect;
};

struct SeenButton {
    const Button* button;
    /// The first text that shows on it; empty when there is none.
    std::string text;
    Rect rect;
};

/// The labels and world texts that are not empty, transparent, clipped away or behind an opaque backdrop,
/// from back to front.
std::vector<SeenText> VisibleTexts();
/// The buttons that show and that a tap at the centre of their `rect` would reach, interactable or not.
std::vector<SeenButton> ReachableButtons();

} // namespace cog
