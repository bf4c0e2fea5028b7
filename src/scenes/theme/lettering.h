#pragma once

#include "engine/text/text.h"
#include "scenes/theme/palette.h"

namespace cog::theme {

/// A way of writing: white with an ink outline and drop, centred, on one line that shrinks to fit its box.
/// Each adjustment gives a changed copy: `font::body.Left().Tinted(palette::gold)`.
class Lettering {
public:
    /// `size` is the em in canvas units.
    explicit Lettering(float size);

    [[nodiscard]] Lettering Aligned(Vector2 alignment) const;
    [[nodiscard]] Lettering Left() const { return Aligned({0, style.alignment.y}); }
    [[nodiscard]] Lettering Right() const { return Aligned({1, style.alignment.y}); }
    /// Breaks into lines, and shrinks only when they overflow the box.
    [[nodiscard]] Lettering Wrapped() const;
    [[nodiscard]] Lettering Tinted(Color tint) const;
    /// With no outline; in ink, for cream and white grounds, unless another colour is given.
    [[nodiscard]] Lettering Plain(Color tint = palette::ink) const;
    /// Shows colour tags as they stand: for names, and anything else that a player typed.
    [[nodiscard]] Lettering Verbatim() const;
    /// The same look for a text whose local unit is the world's.
    [[nodiscard]] Lettering InWorldUnits() const;

    void ApplyTo(Text& text) const;

    TextStyle style;
    Color color;
};

namespace font {
inline const Lettering tiny{9};
inline const Lettering small{11};
inline const Lettering body{13};
inline const Lettering large{16};
inline const Lettering heading{20};
inline const Lettering title{26};
inline const Lettering huge{36};
} // namespace font

} // namespace cog::theme
