#pragma once

#include "engine/tween/renderer_tweens.h"

namespace cog {

class CanvasGroup;
class Slider;
class Text;
class UiRect;

namespace tween {

// The target of these is the rectangle's object, as for the tweens of its transform.

Tween MoveAnchored(UiRect& rect, Vector2 to, float seconds);
Tween MoveAnchoredX(UiRect& rect, float to, float seconds);
Tween MoveAnchoredY(UiRect& rect, float to, float seconds);
/// The rectangle's size delta.
Tween Resize(UiRect& rect, Vector2 to, float seconds);

// The target of these is the component.

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween SliderValue(Slider& slider, float to, float seconds);
Tween FontSize(Text& text, float to, float seconds);

} // namespace tween
} // namespace cog
