/*
 * Applies the margins on tall screens and zero offsets on others.
 */
#include "foundation/behaviours/ui_safe_zona.h"

#include "engine/graphics/camera.h"
#include "engine/ui/ui_rect.h"

namespace cog {

void UI_SafeZona::UpdatePanel2() {
    constexpr float widestTallAspect = 0.5f;
    const Ref<Camera> camera = Camera::Main();
    // Stores the new aspect while comparing the old one; the field starts at 0, so the first call
    // goes on.
    if (std::exchange(aspect, camera->Aspect()) == camera->Aspect())
        return;
    // A 9:19.5 screen, about 0.46, is tall; 9:16, about 0.56, is not.
    const bool isTall = aspect <= widestTallAspect;
    UiRect::Of(Object()).SetOffsets({0, isTall ? bottomMargin : 0}, {0, isTall ? -topMargin : 0});
}

} // namespace cog
