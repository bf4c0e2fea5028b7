#include "scenes/battle/top_bar.h"

#include "feedback/binding/store_displays.h"
#include "feedback/windows/wind.h"
#include "match/hud/combat_hud.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;
using enum DataMainPeremen;

constexpr int mostLives = 4;

/// Wakes its object when its scene state is first pushed. Until the match has been set up, the store still
/// holds the lives of the one before, and the hearts would take their number from that.
class WakeWithState final : public AbstractBehaviour, public IOnStateActivate {
public:
    explicit WakeWithState(SceneObject& sleeper) : sleeper(sleeper) { sleeper.SetActive(false); }

    void OnEnable() override { Observe(state->OnActivate); }
    void Do(IOnStateActivate::Tag) override { sleeper.SetActive(true); }

private:
    Injected<ISceneState> state{this};
    SceneObject& sleeper;
};

/// Places are given for the player's half of the bar; the opponent's is its mirror image.
Place ForSide(bool isMy, Place place) {
    if (!isMy) {
        const float left = place.anchorMin.x;
        place.anchorMin.x = 1 - place.anchorMax.x;
        place.anchorMax.x = 1 - left;
        place.position.x = -place.position.x;
        place.pivot.x = 1 - place.pivot.x;
    }
    return place;
}

/// A row as wide as the hearts that show in it.
SceneObject& HeartRow(SceneObject& row, Art heart) {
    auto& layout = row.Add<LineLayout>(LayoutAxis::Horizontal);
    layout.spacing = -1;
    layout.padding = Padding::Sides(2);
    row.Add<SizeFitter>(true, false);
    for (int i = 0; i < mostLives; ++i)
        Picture(row, "Heart", heart, Sized({14, 14}));
    return row;
}

void AddLives(SceneObject& half, bool isMy) {
    const Place place = ForSide(isMy, TopRight({33, 18.5f}, {59, 14.5f}).Pivoted(align::right));
    HeartRow(Plate(half, "LifeSlots", "ui/pill", place).Object(), "hud/heart_lost").Add<CombatLifeMaxUI>();
    HeartRow(Node(half, "Lives", place), "hud/heart").Add<CombatLifeUI>().isMy = isMy;
}

void AddAvatar(SceneObject& half, bool isMy) {
    SceneObject& avatar = Node(half, "Avatar", ForSide(isMy, TopLeft({4, 2}, {37, 37})));
    avatar.Add<CombatAvatarUI>().isMy = isMy;
    Picture(avatar, "Face", {}, Stretch(2));
    Picture(avatar, "Frame", "ui/avatar_frame", Stretch());
}

void AddSide(Parent bar, bool isMy) {
    SceneObject& half =
        Node(bar, isMy ? "Player" : "Opponent", ForSide(isMy, {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}}));
    Plate(half, "Plate", isMy ? "hud/plate_player" : "hud/plate_enemy",
          ForSide(isMy, Stretch({.left = 19, .top = 3, .right = 23, .bottom = 9})));
    AddAvatar(half, isMy);

    const Lettering nameFont = (isMy ? font::small.Left() : font::small.Right()).Verbatim();
    Label& name = Caption(half, "Name", "", nameFont,
                          ForSide(isMy, Stretch({.left = 45, .top = 4, .right = 31, .bottom = 26})));
    name.Object().Add<UI_tmp>().dataMainPeremen = isMy ? COMBAT_NameMy : COMBAT_NameEnemy;

    // The cup reaches over the counter's left end on both sides.
    const Amount cups =
        Counter(half, "Cups", "icons/cup", ForSide(isMy, TopLeft({isMy ? 48 : 43, 19.5f}, {38, 12.5f})));
    cups.label.color = palette::gold;
    cups.object.Add<UI_tmp>().dataMainPeremen = isMy ? COMBAT_CupMy : COMBAT_CupEnemy;

    AddLives(half, isMy);
}

} // namespace

void TopBarWindow(SceneObject& window) {
    window.Add<WindStd>().typeWind = TypeWind::top;
    Image& bar = Plate(MakeLayer(window).canvas, "Bar", "hud/top_bar", TopBand(0, 44.7f));
    AddSide(bar, true);
    AddSide(bar, false);
    Image& gear = Picture(bar, "Versus", "hud/versus_gear", At(align::top, {0, -21}, {42, 42}));
    Caption(gear, "Text", "VS", font::body.Tinted(palette::gold));
    window.Add<WakeWithState>(bar.Object());
}

} // namespace cog
