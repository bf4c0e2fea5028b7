#include "foundation/loading/loading_screen.h"

#include "engine/ui/image.h"

namespace cog {

void LoadingScreen::OnEnable() {
    Observe(manager->OnBeginSceneLoad);
    Observe(manager->OnEndSceneLoad);
}

Task LoadingScreen::Do(IOnBeginSceneLoad::Tag) {
    fadeIn = FadeTo(1);
    co_await fadeIn;
}

Task LoadingScreen::Do(IOnEndSceneLoad::Tag) {
    // When the scene just loaded has asked for the next at once, the cover stays up for that load.
    if (!fadeIn.IsPlaying())
        co_await FadeTo(0);
}

Tween LoadingScreen::FadeTo(float alpha) {
    constexpr float fadeSeconds = 1;
    tween::Kill(*image);
    return tween::Field(*image, image->color.a, alpha, fadeSeconds);
}

} // namespace cog
