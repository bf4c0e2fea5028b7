/*
 * Builds the profile button of the top bar, the profile window and the window for changing the
 * name. Small helpers for the avatar, the name and stored values are shared, so the button and the
 * window show the same data without knowing of each other. Windows are opened by kind through a
 * component on the button. Fields that depend on the player's record start blank, and their
 * addresses go to the window's component.
 */
#include "scenes/menu/profile.h"

#include "foundation/store/data_text_ui.h"
#include "meta/profile/avatar_picker.h"
#include "meta/profile/player_avatar.h"
#include "meta/profile/wind_profile.h"
#include "meta/profile/wind_set_user_name.h"
#include "scenes/menu/menu_parts.h"

namespace cog {
namespace {

using namespace theme;

constexpr int longestName = 16;

void AddAvatarFrame(Parent picture, Art frame = "ui/avatar_frame") {
    // The negative inset makes the frame stick out by 6% of the picture's width on each side: 3
    // units for a picture 50 wide, so the frame is 56 wide. The picture must already have its size
    // when this runs.
    Plate(picture, "Frame", frame, Stretch(-0.06f * UiRect::Of(picture.object).Size().x));
}

void AddPlayerAvatar(Parent parent, const Place& place) {
    Image& avatar = Picture(parent, "Avatar", {}, place);
    avatar.Object().Add<PlayerAvatar>();
    AddAvatarFrame(avatar);
}

// Only the key is set here, and the DataTextUI component supplies the text. That is why callers
// create the label blank.
void ShowStored(Label& label, DataMainPeremen key) {
    label.Object().Add<DataTextUI>().dataMainPeremen = key;
}

// Verbatim because the name is free text that a player has typed.
void AddPlayerName(Parent parent, const Lettering& lettering, const Place& place) {
    ShowStored(Caption(parent, "Name", "", lettering.Left().Verbatim(), place),
               DataMainPeremen::COMBAT_NameMy);
}

void OpenWith(Button& button, TypeWindMeta kind) {
    button.Object().Add<ButtonWindMetaOpen>().typeWind = kind;
}

void AddIdentity(SceneObject& body) {
    AddPlayerAvatar(body, TopLeft({3, 3}, {50, 50}));
    Image& plate = Well(body, "Rename", TopRight({0, 7}, {226, 42}));
    // The right margin of 42 keeps a long name off the pencil, which takes up the last 36 units.
    AddPlayerName(plate, Lettering(18), Stretch({.left = 11, .right = 42}));
    Picture(plate, "Pencil", "icons/pencil", Right({8, 0}, {28, 28}));
    // The whole plate is the button, and the pencil is only a picture on it.
    OpenWith(MakeButton(plate), TypeWindMeta::Wind_SetUserName);
}

void AddLeague(Wind_Profile& wind, SceneObject& body) {
    Image& plate = Plate(body, "League", "ui/row", TopBand(62, 58));
    wind.imgLiga = &Picture(plate, "Badge", {}, Left({4, 1}, {58, 55}));
    wind.nameLiga = &Caption(plate, "Name", "", font::large.Left(), TopLeft({68, 6}, {110, 22}));
    const Amount cups = Price(plate, "Cups", "icons/cup", font::body, TopRight({10, 7}, {100, 20}));
    // Keeps the number and its cup against the right edge however many digits there are.
    cups.object.Get<LineLayout>().childAlignment = align::right;
    wind.countCup = &cups.label;
    wind.mySlider = &ProgressBar(plate, "Progress", Hue::Gold, BottomRight({9, 10}, {215, 17}));
}

void AddTally(Wind_Profile& wind, SceneObject& body) {
    Image& plate = Plate(body, "Matches", "ui/row", TopBand(124, 76));
    wind.textPlayed = &Caption(plate, "Played", "", font::body.Left(), TopLeft({11, 7}, {120, 20}));
    wind.textWinRate = &Caption(plate, "Win rate", "", font::body.Right(), TopRight({11, 7}, {140, 20}));

    Slider& bar = ProgressBar(plate, "Balance", Hue::Green, Bottom({0, 18}, {172, 19}));
    // Index 0 puts the red plate behind the bar's green fill, so whatever the fill leaves bare
    // reads as losses. With the slider at three quarters, the last quarter is red.
    Plate(bar, "Losses", InHue("ui/bar_fill", Hue::Red), Stretch(2)).Object().SetSiblingIndex(0);
    wind.mySliderWinRate = &bar;

    // Writes the fixed word, which also names its object, and returns the blank number above it.
    // At 114 from the middle and 48 wide, a count begins at 90, just past the bar's end at 86.
    const auto count = [&](const char* name, float x) {
        Caption(plate, name, name, Lettering(10).Tinted(palette::muted), Bottom({x, 8}, {48, 14}));
        return &Caption(plate, "Count", "", Lettering(18), Bottom({x, 21}, {48, 24}));
    };
    wind.textCountWin = count("Wins", -114);
    wind.textCountLoss = count("Losses", 114);
}

// Turns an empty object into one cell of the avatar grid. The picture, the mark of the chosen one,
// the price and the lock are stacked in the same cell, and M_AvatarOne gets a pointer to each so
// that it can switch them.
void AvatarCell(SceneObject& object) {
    // Used for both the avatar and the chosen mark, so that the green frame falls exactly on the
    // plain one.
    const Place picture = Sized({38, 38});
    Sized({43, 43}).ApplyTo(object);
    auto& cell = object.Add<M_AvatarOne>();
    MakeButton(cell);

    cell.image_Avatar = &Picture(cell, "Avatar", {}, picture);
    AddAvatarFrame(*cell.image_Avatar);
    cell.gob_Avatar = &cell.image_Avatar->Object();

    cell.gob_Activ = &Node(cell, "Chosen", picture);
    AddAvatarFrame(*cell.gob_Activ, "ui/avatar_frame_green");
    Picture(*cell.gob_Activ, "Tick", "icons/tick", BottomRight({-4, -4}, {19, 19}));

    cell.gob_Price = &Plate(cell, "Price", "ui/panel_cream").Object();
    Picture(*cell.gob_Price, "Gem", "icons/gem", Top({0, 3}, {21, 21}));
    // The price is read once, from the component as it was just created. If priceUnLock changes
    // later, this text has to be set again.
    cell.tmpPrice =
        &Caption(*cell.gob_Price, "Text", std::to_string(cell.priceUnLock), font::body, BottomBand(5, 16));

    cell.gob_Lock = &Picture(cell, "Lock", "ui/avatar_unknown", Stretch(1)).Object();
    Plate(*cell.gob_Lock, "Rim", "shapes/rounded_outline", Stretch(), palette::muted.WithAlpha(0.3f));
    Picture(*cell.gob_Lock, "Icon", "icons/lock", BottomRight({0, 0}, {18, 18}));
}

void AddAvatarPicker(SceneObject& body) {
    Caption(body, "Heading", "Avatars", font::large.Left(), TopLeft({4, 207}, {120, 22}));
    ShowStored(Counter(body, "Gems", "icons/gem", TopRight({0, 208}, {72, 20})).label,
               DataMainPeremen::META_Gem);
    Image& well = Well(body, "Avatars", Stretch({.top = 234}));
    // The cell size here has to match the one that AvatarCell applies.
    LayoutGroup& grid = ScrollGrid(well, "List", Stretch(3), {43, 43}, {3, 3}, 6, Padding::All(4)).items;
    // No cell is made here: M_SetAvatar receives AvatarCell as the builder for its prefab.
    grid.Object().Add<M_SetAvatar>().prefab_avatarOne = {"Avatar", AvatarCell};
}

} // namespace

void AddProfileButton(Parent topBar, const Place& place) {
    SceneObject& button = Node(topBar, "Profile", place);
    AddPlayerAvatar(button, Left({6, 0}, {33, 33}));
    AddPlayerName(button, font::body, Stretch({.left = 45, .top = 10, .right = 2, .bottom = 10}));
    OpenWith(MakeButton(button), TypeWindMeta::Wind_Profile);
}

void AddProfileWindow(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_Profile>(windows, TypeWindMeta::Wind_Profile);
    const WindowParts parts = Window(canvas, "Profile", {324, 484});
    CloseWindowWith(*parts.close);
    AddIdentity(parts.body);
    AddLeague(wind, parts.body);
    AddTally(wind, parts.body);
    AddAvatarPicker(parts.body);
}

void AddNameWindow(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_SetUserName>(windows, TypeWindMeta::Wind_SetUserName);
    const WindowParts parts = Window(canvas, "Your Name", {290, 168});
    // Clear of an on-screen keyboard.
    parts.frame.GetRect().SetAnchoredPosition({0, 70});
    CloseWindowWith(*parts.close);
    wind.myInputField = &TextField(parts.body, "NameField", "Enter a name", TopBand(6, 44, 4));
    wind.myInputField->characterLimit = longestName;
    // This button gets no closing component, unlike the one in the window's frame, so its tap is
    // left to Wind_SetUserName.
    wind.myButton = &TextButton(parts.body, "OK", "OK", Hue::Green, Bottom({0, 0}, {140, 48}));
}

} // namespace cog
