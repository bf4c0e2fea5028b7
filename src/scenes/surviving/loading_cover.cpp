#include "scenes/surviving/loading_cover.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/loading/loading_screen.h"

namespace cog {
namespace {

constexpr int aboveEverything = 30000;
constexpr Vector2 logoPosition{0, 193};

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

Image& ClearImage(SceneObject& parent, std::string name, std::string_view sprite) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>();
    image.sprite = Sprite::Find(sprite);
    image.color.a = 0;
    image.GetRect().SetSize(image.sprite.CanvasSize());
    return image;
}

} // namespace

void LoadingCover(SceneObject& object) {
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = aboveEverything;

    Image& picture = ClearImage(object, "Picture", "brand/cover");
    // It is drawn large enough for the usual screens, and grows to cover any other.
    const Vector2 excess = canvas.GetRect().Size() / picture.GetRect().Size();
    picture.GetRect().SetSize(picture.GetRect().Size() * std::max({1.0f, excess.x, excess.y}));

    Image& logo = ClearImage(object, "Logo", "brand/logo");
    logo.GetRect().SetAnchoredPosition(logoPosition);

    object.Add<LoadingScreen>().image = &picture;
    object.Add<CoverFollower>(picture, logo);
}

} // namespace cog
