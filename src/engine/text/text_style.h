#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace cog {

/// Points of a rectangle as fractions of its size, for alignments, anchors and pivots.
namespace align {
inline const Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vector2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vector2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace align

/// How a text is set in its box.
struct TextStyle {
    /// The height of an em in the object's local units; for a text that shrinks, the largest it gets.
    float size = 14;
    /// Above 0, the text shrinks as far as this to fit its box.
    float minSize = 0;
    Vector2 alignment{0.5f, 0.5f};
    bool wraps = false;
    /// Whether `<color=green>` and `<color=#RRGGBB>` up to `</color>` colour the text. Switch it off for what
    /// a player typed.
    bool readsTags = true;
    /// Extra room between letters, and the distance between lines, in ems.
    float letterSpacing = 0;
    float lineHeight = 1.2f;
    /// The outline's reach beyond the letters, and how far its copy falls below them, in ems.
    float outline = 0;
    float drop = 0;
    Color outlineColor = colors::black;

    bool operator==(const TextStyle&) const = default;
};

} // namespace cog
