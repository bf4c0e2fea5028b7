#include "scenes/battle/notices.h"

#include "feedback/notices/just_elem.h"
#include "foundation/behaviours/movers.h"
#include "foundation/loading/scene_load_buttons.h"
#include "progress/kinds/scene_index.h"
#include "scenes/battle/reward_windows.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// Springs its object up from nothing whenever it is shown.
class SpringUp final : public Component {
public:
    void OnEnable() override { tween::Scale(Object(), 1, 0.6f).From(0).Ease(Ease::OutBack); }
};

/// Makes a notice of a widget. It springs up and shrinks away.
OneJustElem& Notice(Parent widget, TypeUIJust kind) {
    auto& notice = widget.object.Add<OneJustElem>();
    notice._typeUIJust = kind;
    notice.typeOneJustElem_show = notice.typeOneJustElem_hide = TypeOneJustElem_show::scale;
    notice.duringShow = 0.35f;
    notice.duringHide = 0.2f;
    notice.EaseShow = Ease::OutBack;
    return notice;
}

/// An emblem at its own size, with the middle of its ribbon `height` above the parent's centre.
Sign Crest(Parent parent, Art art, std::string_view text, float height) {
    const Vector2 pivot = art.sprite.Pivot();
    const Place place{.position = {0, height}, .sizeDelta = art.sprite.CanvasSize(), .pivot = pivot};
    Image& crest = Plate(parent, "Crest", art, place);
    return {crest, Caption(crest, "Text", text, font::title, At(pivot, {0, 3}, {136, 34}))};
}

void AddCallToFight(Canvas& canvas) {
    // In the gap between the armies, and gone by the time they meet there.
    const Sign crest = Crest(canvas, "crests/fight", "", -8);
    OneJustElem& notice = Notice(crest.plate, TypeUIJust::Notion_Red);
    notice.BindText(crest.label);
    notice.isAutoHide = true;
    notice.timeShow = 0.7f;
}

void AddRoundVerdict(Canvas& canvas, TypeUIJust kind, std::string_view text, Hue hue) {
    // Over the clearing, which the winners have mostly left to chase the last archers.
    Notice(Ribbon(canvas, "RoundVerdict", text, hue, Sized({252, 61})).plate, kind);
}

/// The dimmer belongs here and not to the result window, whose own would cover the button that leaves.
Image& AddMatchVerdict(Canvas& canvas, TypeUIJust kind) {
    Image& dimmer = Dimmer(canvas);
    dimmer.Object().Add<CanvasGroup>();
    Notice(dimmer, kind).typeOneJustElem_show = TypeOneJustElem_show::fade;
    return dimmer;
}

void AddMatchVerdicts(Canvas& canvas) {
    Image& victory = AddMatchVerdict(canvas, TypeUIJust::Win_Arena);
    Image& rays = Picture(victory, "Rays", "shapes/rays", Centre({0, victoryLayout.verdict + 50}, {340, 340}),
                          palette::gold.WithAlpha(0.6f));
    rays.Object().Add<DvigRot>().plusRot = {0, 0, -14};
    Crest(victory, "crests/victory", "VICTORY", victoryLayout.verdict).plate.Object().Add<SpringUp>();

    Image& defeat = AddMatchVerdict(canvas, TypeUIJust::Lost_Arena);
    Crest(defeat, "crests/defeat", "DEFEAT", defeatLayout.verdict).plate.Object().Add<SpringUp>();
}

void AddWayOut(Canvas& canvas, TypeUIJust kind, float height) {
    SceneObject& holder = Node(canvas, "WayOut", Centre({0, height}, {170, 52}));
    Button& button = TextButton(holder, "Continue", "Continue", Hue::Green, Stretch());
    button.Object().Add<SceneLoadButton_int>().n_SceneName = scene_index::menu;
    Notice(holder, kind);
}

} // namespace

void AddNotices(SceneObject& scene) {
    SceneObject& notices = scene.AddChild("Notices");
    notices.Add<UIJustManager>();
    Canvas& canvas = MakeLayer(notices.AddChild("Layer")).canvas;
    AddCallToFight(canvas);
    AddRoundVerdict(canvas, TypeUIJust::Win_Battle, "Round won!", Hue::Blue);
    AddRoundVerdict(canvas, TypeUIJust::Lost_Battle, "Round lost", Hue::Red);
    AddMatchVerdicts(canvas);
    AddWayOut(canvas, TypeUIJust::Win_Continue, victoryLayout.WayOut());
    AddWayOut(canvas, TypeUIJust::Lost_Continue, defeatLayout.WayOut());
}

} // namespace cog
