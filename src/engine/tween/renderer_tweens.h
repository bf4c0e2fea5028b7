#pragma once

#include "engine/tween/tween.h"

// Tweens of how something is drawn: a renderer, an image or a text. The component is the target.

namespace cog::tween {

template <class T>
concept Colored = requires(T& drawn) { drawn.color.a; };

/// The whole colour, alpha included.
Tween Tint(Colored auto& drawn, Color to, float seconds) {
    return Field(drawn, drawn.color, to, seconds);
}

Tween Fade(Colored auto& drawn, float alpha, float seconds) {
    return Field(drawn, drawn.color.a, alpha, seconds);
}

Tween FillAmount(auto& drawn, float to, float seconds) {
    return Field(drawn, drawn.fillAmount, to, seconds);
}

Tween FlashAmount(auto& drawn, float to, float seconds) {
    return Field(drawn, drawn.flashAmount, to, seconds);
}

} // namespace cog::tween
