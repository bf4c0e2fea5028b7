#include "scenes/menu/standing_panels.h"

#include "engine/ui/canvas_group.h"
#include "meta/standing/experience_cc.h"
#include "meta/standing/liga_cc.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

constexpr Vector2 panelSize{170, 41};
constexpr float panelShift = 88;

/// A panel with an emblem over its left end, and a title above a bar.
struct StandingPanel {
    SceneObject& object;
    Image& emblem;
    Label& title;
    Slider& bar;
};

StandingPanel Standing(Parent parent, std::string name, const Place& place, Art emblem, float emblemSize,
                       Hue hue) {
    SceneObject& object = Node(parent, std::move(name), place);
    Image& panel = Panel(object, "Panel", Stretch({.left = 20}));
    Label& title = Caption(panel, "Title", "", Lettering(10.5f).Left(), TopLeft({33, 3}, {100, 14}));
    Slider& bar = ProgressBar(panel, "Bar", hue, Stretch({.left = 30, .top = 17, .right = 7, .bottom = 7}));
    return {object, Picture(panel, "Emblem", emblem, At(align::left, {4, 1}, Vector2(emblemSize))), title,
            bar};
}

/// The span over which a bar's fill runs, for a knob to travel along.
SceneObject& Track(const Slider& bar, std::string name) {
    return Node(bar, std::move(name), Stretch(Padding::Sides(2)));
}

/// Keeps the league in the middle while it stands alone, and moves it aside as its neighbour fades in.
class MakeRoomFor final : public Component {
public:
    explicit MakeRoomFor(const CanvasGroup& neighbour) : neighbour(neighbour) {}

    void OnLateFrame() override {
        // Ahead of the fade, so that the two hardly overlap.
        const float x = -panelShift * std::min(1.0f, 2 * neighbour.alpha);
        if (UiRect& rect = UiRect::Of(Object()); rect.AnchoredPosition().x != x)
            rect.SetAnchoredPosition({x, 0});
    }

private:
    const CanvasGroup& neighbour;
};

SceneObject& AddLeagueBadge(Parent parent, const Place& place) {
    const StandingPanel panel = Standing(parent, "League", place, {}, 56, Hue::Gold);
    auto& badge = panel.object.Add<LigaCC>();
    badge.imgLiga = &panel.emblem;
    badge.nameLiga = &panel.title;
    badge.mySlider = &panel.bar;
    badge.countCup = &Caption(panel.bar, "Cups", "", Lettering(10.5f), Stretch({.left = 4, .right = 14}));
    Picture(panel.bar, "Cup", "icons/cup", At(align::right, {-5, 1}, {22, 22}));
    return panel.object;
}

CanvasGroup& AddExperienceBar(Parent parent, const Place& place) {
    const StandingPanel panel = Standing(parent, "Experience", place, "icons/xp_large", 46, Hue::Cyan);
    auto& group = panel.object.Add<CanvasGroup>();
    auto& experience = panel.object.Add<ExperienceCC>();
    experience.text_lvlExperience = &panel.title;
    experience.mainSlider = &panel.bar;

    auto& mark = Track(panel.bar, "New card").Add<Slider>();
    mark.handle = &Picture(mark, "Card", "tabs/cards", Sized({20, 20})).GetRect();
    experience.newCardSlider = &mark;

    // The percent hangs below the bar, where it cannot cover the card that it approaches.
    SceneObject& marker = Node(Track(panel.bar, "Percent"), "Marker", Sized({0, 0}));
    panel.bar.handle = &UiRect::Of(marker);
    Plate(marker, "Pin", Sprite::White(), Centre({0, -4}, {1.5f, 18}));
    experience.text_begunok =
        &Pill(marker, "Tag", "", InHue("ui/pill", Hue::Blue), Centre({0, -16}, {32, 15})).label;
    experience.gob_begunok = &marker;
    return group;
}

} // namespace

void AddStandingPanels(Parent parent, const Place& place) {
    SceneObject& row = Node(parent, "Standing", place);
    SceneObject& league = AddLeagueBadge(row, Centre({-panelShift, 0}, panelSize));
    league.Add<MakeRoomFor>(AddExperienceBar(row, Centre({panelShift, 0}, panelSize)));
}

} // namespace cog
