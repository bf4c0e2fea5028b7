#include "scenes/surviving/loading_cover.h"

#include "foundation/loading/loading_screen.h"
#include "scenes/shared/title_picture.h"

namespace cog {
namespace {

constexpr int aboveEverything = 30000;

/// The loading screen fades one image; this has the logo and the blocking of taps follow it.
class CoverFollower : public UiElement {
public:
    CoverFollower(const Image& picture, Image& logo) : picture(picture), logo(logo) {}

    void OnLateFrame() override {
        logo.color.a = picture.color.a;
        GetRect().isTapTarget = picture.color.a > 0;
    }

private:
    const Image& picture;
    Image& logo;
};

} // namespace

void LoadingCover(SceneObject& object) {
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = aboveEverything;

    const auto [picture, logo] = AddTitlePicture(canvas);
    picture.color.a = logo.color.a = 0;

    object.Add<LoadingScreen>().image = &picture;
    object.Add<CoverFollower>(picture, logo);
}

} // namespace cog
