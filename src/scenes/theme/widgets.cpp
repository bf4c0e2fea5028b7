/*
 * Builds the theme's widgets as small trees of nodes, giving back the component to wire up or a
 * struct of the parts. Most of them start from `Plate`, and `Picture` is a `Plate` that keeps its
 * aspect. The composite ones then read the height or size that their place gave the new rect, and
 * derive lettering, margins and icon sizes from it. That reading happens once, while building, so
 * a later resize leaves those sizes as they were. The button functions all end in `MakeButton`,
 * which widens the tap area where needed.
 */
#include "scenes/theme/widgets.h"

#include "scenes/theme/containers.h"

#include <array>

namespace cog::theme {
namespace {

// In canvas units, and applied to width and height separately.
constexpr float smallestTapTarget = 40;

float HeightOf(const UiElement& widget) {
    return widget.GetRect().Size().y;
}

} // namespace

Sprite InHue(std::string_view family, Hue hue) {
    // Indexed by the numeric value of `Hue`, so the order here must follow the enumerators, and a
    // new hue needs its name here too.
    constexpr std::array names{"green", "gold", "blue", "red", "purple", "grey", "cyan"};
    return Sprite::Find(fmt::format("{}_{}", family, names[static_cast<std::size_t>(hue)]));
}

Image& Plate(Parent parent, std::string name, Art art, const Place& place, Color tint) {
    auto& image = Node(parent, std::move(name), place).Add<Image>();
    image.sprite = art.sprite;
    image.color = tint;
    return image;
}

Image& Picture(Parent parent, std::string name, Art art, const Place& place, Color tint) {
    Image& image = Plate(parent, std::move(name), art, place, tint);
    image.preservesAspect = true;
    return image;
}

Image& Panel(Parent parent, std::string name, const Place& place) {
    return Plate(parent, std::move(name), "ui/panel", place);
}

Image& Well(Parent parent, std::string name, const Place& place) {
    return Plate(parent, std::move(name), "ui/inset", place);
}

Label& Caption(Parent parent, std::string name, std::string_view text, const Lettering& lettering,
               const Place& place) {
    auto& label = Node(parent, std::move(name), place).Add<Label>();
    lettering.ApplyTo(label);
    label.SetText(text);
    return label;
}

Label& FittedCaption(Parent parent, std::string name, std::string_view text, const Lettering& lettering) {
    // One line of text high. The width starts at 0 and is left to the `SizeFitter`, which is told
    // to fit the width but not the height.
    const float height = lettering.style.size * lettering.style.lineHeight;
    Label& label = Caption(parent, std::move(name), text, lettering, Sized({0, height}));
    label.Object().Add<SizeFitter>(true, false);
    return label;
}

WorldText& WorldCaption(Parent parent, std::string name, std::string_view text, const Lettering& lettering,
                        SortingLayer layer, int order) {
    // Takes no `Place`: the caller positions the object itself.
    auto& caption = parent.object.AddChild(std::move(name)).Add<WorldText>();
    lettering.InWorldUnits().ApplyTo(caption);
    caption.SetText(text);
    caption.Renderer().sortingLayer = layer;
    caption.Renderer().sortingOrder = order;
    return caption;
}

Sign Ribbon(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place) {
    Image& plate = Picture(parent, std::move(name), InHue("ui/ribbon", hue), place);
    const Vector2 zooms = plate.GetRect().Size() / plate.sprite.CanvasSize();
    // The smaller ratio is the scale at which the picture is really drawn, since it keeps its
    // aspect inside the place. In a place of 101 x 49 the ratios are 0.5 and 1, so the words get a
    // band of 68 x 13 and lettering of size 10, and stay on the ribbon.
    const float zoom = std::min(zooms.x, zooms.y);
    const Place band = Centre(Vector2(0, 5) * zoom, Vector2(136, 26) * zoom);
    return {plate, Caption(plate, "Text", text, Lettering(20 * zoom), band)};
}

Sign Banner(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place) {
    Image& plate = Plate(parent, std::move(name), InHue("ui/banner", hue), place);
    // The scale comes from the height alone, which leaves the width free. The borders take the
    // same scale as the text band, so the words keep clear of the ends at any height.
    const float zoom = plate.borderScale = HeightOf(plate) / plate.sprite.CanvasSize().y;
    const Place band = Stretch({27 * zoom, 3 * zoom, 27 * zoom, 10 * zoom});
    return {plate, Caption(plate, "Text", text, Lettering(17 * zoom), band)};
}

Sign Pill(Parent parent, std::string name, std::string_view text, Art art, const Place& place) {
    Image& plate = Plate(parent, std::move(name), art, place);
    const float height = HeightOf(plate);
    // A pill 24 high gets lettering of about 14.9 and 4 of padding at each side.
    return {plate,
            Caption(plate, "Text", text, Lettering(0.62f * height), Stretch(Padding::Sides(height / 6)))};
}

Amount Counter(Parent parent, std::string name, Art icon, const Place& place) {
    Image& pill = Plate(parent, std::move(name), "ui/pill", place);
    const float height = HeightOf(pill);
    // For a pill 20 high the icon is 30 square, set 5 from the left, and the text runs from 20
    // inside the left end to 5 inside the right, lettered at 13.6.
    Image& picture =
        Picture(pill, "Icon", icon, At(align::left, {0.25f * height, 0}, Vector2(1.5f * height)));
    const Place rest = Stretch({.left = height, .right = height / 4});
    return {pill.Object(), picture, Caption(pill, "Text", "0", Lettering(0.68f * height), rest)};
}

Amount Price(Parent parent, std::string name, Art icon, const Lettering& lettering, const Place& place) {
    LineLayout& row = Row(parent, std::move(name), place, 2);
    // The icon is a square as high as the row, so `place` must already give the row its height.
    Image& picture = Picture(row, "Icon", icon, Sized(Vector2(HeightOf(row))));
    return {row.Object(), picture, FittedCaption(row, "Text", "0", lettering)};
}

Button& MakeButton(Parent widget) {
    auto& button = widget.object.Add<Button>();
    if (const Vector2 size = button.GetRect().Size(); std::min(size.x, size.y) < smallestTapTarget) {
        // Negative padding makes the child larger than the button, on the axis that falls short. A
        // button of 30 x 60 gives margins of -5 and 0, hence a tap area of 40 x 60.
        const Vector2 margin = glm::min(size - smallestTapTarget, 0.0f) / 2.0f;
        UiRect::Of(Node(button, "TapArea", Stretch(Padding::Sides(margin.x, margin.y)))).isTapTarget = true;
    }
    return button;
}

Button& PlateButton(Parent parent, std::string name, Hue hue, const Place& place) {
    Image& plate = Plate(parent, std::move(name), InHue("ui/button", hue), place);
    plate.disabledSprite = InHue("ui/button", Hue::Grey);
    // Must be added before `MakeButton`, which may add a "TapArea" child: `Face` takes the first
    // child. On a button 43 high these insets leave a face 32.5 high.
    Node(plate, "Face", Stretch({.left = 7, .top = 2, .right = 7, .bottom = 8.5f}));
    return MakeButton(plate);
}

// Meant for what `PlateButton` or `TextButton` returns. Other buttons may have no child at all, or
// have something else as the first one.
SceneObject& Face(const Button& button) {
    return *button.Object().Children().front();
}

Button& TextButton(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place) {
    Button& button = PlateButton(parent, std::move(name), hue, place);
    // Heights of 20, 43 and 80 give sizes of 12, 17.2 and 28, the first and last held by the
    // limits.
    Caption(Face(button), "Text", text, Lettering(std::clamp(0.4f * HeightOf(button), 12.0f, 28.0f)));
    return button;
}

Button& PictureButton(Parent parent, std::string name, Art art, const Place& place) {
    return MakeButton(Picture(parent, std::move(name), art, place));
}

Slider& ProgressBar(Parent parent, std::string name, Hue hue, const Place& place) {
    auto& slider = Plate(parent, std::move(name), "ui/bar_well", place).Object().Add<Slider>();
    slider.fill = &Plate(slider, "Fill", InHue("ui/bar_fill", hue), Stretch(2));
    return slider;
}

InputField& TextField(Parent parent, std::string name, std::string_view placeholder, const Place& place) {
    auto& field = Plate(parent, std::move(name), "ui/input_field", place).Object().Add<InputField>();
    const Lettering lettering{0.45f * HeightOf(field)};
    // Shared by the placeholder and the typed text, so that both begin at the same spot.
    const Place line = Stretch(Padding::Sides(12));
    const Lettering faint = lettering.Plain(palette::ink.WithAlpha(0.35f));
    field.placeholder = &Caption(field, "Placeholder", placeholder, faint, line).Object();
    field.label = &Caption(field, "Text", "", lettering.Plain(), line);
    // The caret is a child of the label, pivoted at its left edge and slightly taller than the
    // letters: in a field 40 high the lettering is 18 and the caret 19.8.
    const Place bar = Sized({1.5f, 1.1f * lettering.style.size}).Pivoted(align::left);
    field.caret = &Plate(*field.label, "Caret", Sprite::White(), bar, palette::player).GetRect();
    return field;
}

} // namespace cog::theme
