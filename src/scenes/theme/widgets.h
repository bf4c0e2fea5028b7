#pragma once

#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "scenes/theme/lettering.h"
#include "scenes/theme/placing.h"

// Each function adds a child of the given name and returns the component that game logic is wired to. That
// component can in turn be the parent of further widgets.

namespace cog::theme {

/// A sprite named by its path under `assets/art`, or one at hand; none for a picture that is set later.
class Art {
public:
    Art() = default;
    Art(Sprite sprite) : sprite(sprite) {}
    Art(const char* name) : sprite(Sprite::Find(name)) {}
    Art(const std::string& name) : sprite(Sprite::Find(name)) {}

    Sprite sprite;
};

/// One of a family that comes in colours: `InHue("ui/pill", Hue::Red)`.
Sprite InHue(std::string_view family, Hue hue);

// Pictures.

/// Keeps its proportions inside its place.
Image& Picture(Parent parent, std::string name, Art art, const Place& place, Color tint = {});
/// Covers its place: nine-sliced if the sprite has borders, else stretched.
Image& Plate(Parent parent, std::string name, Art art, const Place& place = Stretch(), Color tint = {});
/// A raised plate and a sunken one.
Image& Panel(Parent parent, std::string name, const Place& place);
Image& Well(Parent parent, std::string name, const Place& place);

// Words.

Label& Caption(Parent parent, std::string name, std::string_view text, const Lettering& lettering,
               const Place& place = Stretch());
/// A caption that is always just as wide as its text, for a row.
Label& FittedCaption(Parent parent, std::string name, std::string_view text, const Lettering& lettering);
/// A text in the world, as large on the screen as the same lettering is on a canvas.
WorldText& WorldCaption(Parent parent, std::string name, std::string_view text, const Lettering& lettering,
                        SortingLayer layer, int order = 0);

/// A plate with words on it.
struct Sign {
    Image& plate;
    Label& label;
};

/// An arched title ribbon, 202 x 49 at its own size, and a level one of any width, best 40 high.
Sign Ribbon(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place);
Sign Banner(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place);
/// A small rounded tag, such as "ui/pill" or `InHue("ui/pill", hue)`, with lettering to suit its height.
Sign Pill(Parent parent, std::string name, std::string_view text, Art art, const Place& place);

/// An icon and the number that goes with it.
struct Amount {
    SceneObject& object;
    Image& icon;
    Label& label;
};

/// A dark pill with a larger icon over its left end; best 18 to 22 high.
Amount Counter(Parent parent, std::string name, Art icon, const Place& place);
/// An icon as high as the place, and the text beside it, centred together whatever the text's length.
Amount Price(Parent parent, std::string name, Art icon, const Lettering& lettering, const Place& place);

// Controls. A button answers to taps in an area of at least 40 x 40, however small it looks.

/// A coloured button with nothing on it, best 43 high. Put its content on its `Face`.
Button& PlateButton(Parent parent, std::string name, Hue hue, const Place& place);
/// The top of a `PlateButton`, without the lip and the shadow.
SceneObject& Face(const Button& button);
/// Its label is `button.Object().GetInChildren<Label>()`.
Button& TextButton(Parent parent, std::string name, std::string_view text, Hue hue, const Place& place);
/// A button that is just a picture, or, with a nine-sliced sprite, a plate.
Button& PictureButton(Parent parent, std::string name, Art art, const Place& place);
/// Makes a button of a widget that exists, such as a card or a slot.
Button& MakeButton(Parent widget);

/// Best 14 to 19 high. A caption added to it is drawn over the fill.
Slider& ProgressBar(Parent parent, std::string name, Hue hue, const Place& place);
InputField& TextField(Parent parent, std::string name, std::string_view placeholder, const Place& place);

} // namespace cog::theme
