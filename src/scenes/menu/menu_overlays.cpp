/*
 * Puts two overlays on the menu, each on a layer of its own: pictures that fly to the currency
 * counters or a chest slot, and a notice that shows a new league. In both, a manager sits on the
 * parent object and the elements below it carry a kind that tells them apart.
 */
#include "scenes/menu/menu_overlays.h"

#include "engine/ui/canvas_group.h"
#include "feedback/notices/just_elem.h"
#include "scenes/theme/idle_motion.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

// The setup function captures its values by copy, so it does not depend on this call's arguments
// staying alive. Gems and hammers ask for a pool of 20, the chest for one, and the chest starts
// with no picture.
void Flyer(Canvas& canvas, TypeUIFlyMeta kind, Art art, Vector2 size, int copies) {
    canvas.Object().AddChild("Flyer", [=](SceneObject& object) {
        Sized(size).ApplyTo(object);
        auto& flyer = object.Add<OneFlyMetaElem>();
        flyer._typeUIFly = kind;
        flyer._countPool = copies;
        flyer.BindSprite(Picture(object, "Picture", art, Stretch()));
    });
}

void NewLeagueNotice(Canvas& canvas) {
    Image& shade = Plate(canvas, "New league", Sprite::White(), Stretch(), palette::dimmer);
    shade.Object().Add<CanvasGroup>();
    auto& notice = shade.Object().Add<OneJustMetaElem>();
    notice._typeUIJust = TypeUIJustMeta::newTierLiga;
    notice.typeOneJustElem_show = notice.typeOneJustElem_hide = TypeOneJustElem_show::fade;
    notice.duringShow = notice.duringHide = 0.25f;
    notice.isAutoHide = true;
    notice.timeShow = 1.8f;

    SceneObject& stage = Node(shade, "Stage", Centre({0, 0}, {340, 400}));
    PopUpWithState(stage);
    // The rays and the new badge share this centre. Upwards from the middle, the old badge spans
    // -188 to -112, the arrow -108 to -68 and the new badge -50 to 110, so the three never overlap
    // at rest.
    const Vector2 newPlace{0, 30};
    Spin(Picture(stage, "Rays", "shapes/rays", Centre(newPlace, {300, 300}), palette::gold), -25);
    Ribbon(stage, "Title", "New League!", Hue::Gold, Top({0, 0}, {280, 68}));
    // Neither BindSprite call says which league it is for, so keep their order: the old league
    // first, the new one second.
    notice.BindSprite(Picture(stage, "From", {}, Centre({0, -150}, {80, 76})));
    Sway(Picture(stage, "Arrow", "icons/upgrade", Centre({0, -88}, {40, 40})), {0, 6}, 0.35f);
    notice.BindSprite(Picture(stage, "To", {}, Centre(newPlace, {170, 160})));
}

} // namespace

void AddMenuFlies(SceneObject& scene, std::vector<FlyMetaTarget> targets) {
    SceneObject& object = scene.AddChild("Flies");
    object.Add<UIFlyMetaManager>().listFlyTarget = std::move(targets);
    Canvas& canvas = MakeLayer(object.AddChild("Layer")).canvas;
    Flyer(canvas, TypeUIFlyMeta::gem, "icons/gem", {28, 28}, 20);
    Flyer(canvas, TypeUIFlyMeta::hamer, "icons/hammer", {28, 28}, 20);
    Flyer(canvas, TypeUIFlyMeta::Chest, {}, {77, 68}, 1);
}

void AddMenuNotices(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Notices");
    object.Add<UIJustMetaMM>();
    NewLeagueNotice(MakeLayer(object.AddChild("Layer")).canvas);
}

} // namespace cog
