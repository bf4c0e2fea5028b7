/*
 * Builds the two kinds of card tile, a simple one and a full one with lock, level and progress.
 * Zoomed turns measures drawn for a width of 76 into those of the actual place, and the shared
 * helpers take their places and letter sizes from it. The order in which parts are added is the
 * order in which they cover one another.
 */
#include "scenes/menu/card_tile.h"

#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

constexpr float designWidth = 76;

/// A tile's measures at the size of its place.
struct Zoomed {
    // The place must carry its width in sizeDelta. A tile 106 wide gets a zoom of about 1.39, so
    // letters of size 11 become about 15.3.
    explicit Zoomed(const Place& place) : zoom(place.sizeDelta.x / designWidth) {}

    Place Top(float gap, float height, float side) const {
        return TopBand(gap * zoom, height * zoom, side * zoom);
    }
    Place Bottom(float gap, float height, float side) const {
        return BottomBand(gap * zoom, height * zoom, side * zoom);
    }
    // The qualifier is needed: inside this struct a bare Centre would find this method instead of
    // the theme's function.
    Place Centre(Vector2 shift, Vector2 size) const { return theme::Centre(shift * zoom, size * zoom); }
    Lettering Letters(float size) const { return Lettering(size * zoom); }

    float zoom;
};

void AddPicture(CardTile& tile, const Zoomed& at, float lift) {
    // Margins given straight to Stretch, here and below, do not grow with the tile.
    tile.image_BG = &Plate(tile, "Ground", "shapes/rounded", Stretch(2));
    Plate(tile, "Light", "ui/tile_light", Stretch(3.3f));
    Plate(tile, "Foot", "shapes/rounded_small", at.Bottom(3, 22, 3), palette::ink.WithAlpha(0.45f));
    tile.image_icon = &Picture(tile, "Picture", {}, at.Centre({0, lift}, {64, 64}));
}

// On a full tile the progress bar takes the same band, 7 from the foot, and is added later.
Label& BottomTitle(CardTile& tile, const Zoomed& at) {
    return Caption(tile, "Title", "", at.Letters(11), at.Bottom(7, 16, 7));
}

void AddProgress(Card_v2& tile, const Zoomed& at) {
    tile.Slider_Progress = &ProgressBar(tile, "Progress", Hue::Blue, at.Bottom(7, 15, 7));
    tile.GOB_Progress = &tile.Slider_Progress->Object();
    // Enough points turn the whole bar green.
    Image& full = Plate(*tile.GOB_Progress, "Full", InHue("ui/bar_fill", Hue::Green), Stretch(2));
    Picture(full, "Arrow", "icons/upgrade", At(align::left, Vector2(1, 2) * at.zoom, Vector2(21 * at.zoom)));
    // The whole green plate is handed over, so switching it takes the arrow along.
    tile.GOB_array_Progress = &full.Object();
    tile.Text_Progress = &Caption(*tile.GOB_Progress, "Text", "", at.Letters(9), Stretch(Padding::Sides(12)));

    // The bar ends at 7 + 15 = 22 and the pill starts at 21, so they overlap by 1 before zooming.
    const Sign level = Pill(tile, "Level", "", InHue("ui/pill", Hue::Purple), at.Bottom(21, 14, 20));
    tile.GOB_Lvl = &level.plate.Object();
    tile.text_LvL = &level.label;
}

} // namespace

Card_v1& AddSimpleCardTile(Parent parent, std::string name, const Place& place) {
    const Zoomed at(place);
    auto& tile = Node(parent, std::move(name), place).Add<Card_v1>();
    AddPicture(tile, at, 10);
    Plate(tile, "Frame", "ui/tile_frame");
    tile.title = &BottomTitle(tile, at);
    return tile;
}

Card_v2& AddFullCardTile(Parent parent, std::string name, const Place& place) {
    const Zoomed at(place);
    auto& tile = Node(parent, std::move(name), place).Add<Card_v2>();
    MakeButton(tile);
    AddPicture(tile, at, 5);
    Plate(tile, "Frame", "ui/tile_frame");

    // Comes after the picture and the frame but before the titles, so that it darkens the former
    // and leaves the latter readable.
    Image& shade = Plate(tile, "Lock", "shapes/rounded", Stretch(1), palette::inset.WithAlpha(0.72f));
    Picture(shade, "Icon", "icons/lock", at.Centre({0, 6}, {30, 30}));
    tile.GOB_Lock = &shade.Object();
    tile.GOB_Lock->SetActive(false);

    tile.title_top = &Caption(tile, "Top title", "", at.Letters(11), at.Top(5, 16, 7));
    tile.title_bottom = &BottomTitle(tile, at);
    AddProgress(tile, at);
    return tile;
}

} // namespace cog
