#include "scenes/shared/title_picture.h"

namespace cog {

using namespace theme;

TitlePicture AddTitlePicture(Canvas& canvas) {
    const Sprite backdrop = Sprite::Find("brand/cover");
    const Sprite logo = Sprite::Find("brand/logo");
    // The backdrop is drawn large enough for the usual screens, and grows to cover any other.
    const Vector2 excess = canvas.GetRect().Size() / backdrop.CanvasSize();
    const Vector2 size = backdrop.CanvasSize() * std::max({1.0f, excess.x, excess.y});
    return {Plate(canvas, "Picture", backdrop, Sized(size)),
            Plate(canvas, "Logo", logo, Centre({0, 193}, logo.CanvasSize()))};
}

} // namespace cog
