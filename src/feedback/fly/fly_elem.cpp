#include "feedback/fly/fly_elem.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace cog {

template <class Kind>
void FadingFlyer<Kind>::Init() {
    OneFlyer<Kind>::Init();
    imgS = this->Object().template FindAllInChildren<Image>();
    for (const Image* image : imgS)
        colors.push_back(image->color);
}

template <class Kind>
void FadingFlyer<Kind>::OnShow() {
    for (std::size_t i = 0; i < imgS.size(); ++i) {
        Image& image = *imgS[i];
        // A fade may be left over from a flight that was shorter than it.
        tween::Kill(image);
        image.color = colors[i];
        tween::Field(image, image.color.a, 0, time).Delay(delay);
    }
}

template class FadingFlyer<TypeUIFly>;
template class FadingFlyer<TypeUIFlyMeta>;

} // namespace cog
