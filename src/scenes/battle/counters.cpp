/*
 * Builds the resource counters above the store and the icons that fly to them. One table,
 * resourceLooks, drives both: for each resource AddCounters makes a counter, registers its icon as
 * a flight target and adds a flying icon of the matching kind. The icons fly in a layer of their
 * own, apart from the stall that holds the counters.
 */
#include "scenes/battle/counters.h"

#include "feedback/fly/fly_manager.h"
#include "match/resources/res_mm.h"
#include "match/resources/res_one.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

// Ties a resource to the icon that flies for it and to the target where it lands. All three must
// name the same resource, or a prize would fly to the wrong counter.
struct ResourceLook {
    TypeRes resource;
    TypeUIFly fly;
    TypeUIFly_target target;
    const char* icon;
};

// The order here is the order of the counters in the row.
constexpr ResourceLook resourceLooks[] = {
    {TypeRes::Res_Coin, TypeUIFly::Res_Coin, TypeUIFly_target::Target_Res_Coin, "icons/coin"},
    {TypeRes::Res_Wood, TypeUIFly::Res_Wood, TypeUIFly_target::Target_Res_Wood, "icons/wood"},
    {TypeRes::Res_Food, TypeUIFly::Red_Food, TypeUIFly_target::Target_Red_Food, "icons/food"},
    {TypeRes::Res_Steel, TypeUIFly::Res_Steel, TypeUIFly_target::Target_Res_Steel, "icons/steel"},
    {TypeRes::Res_Gem, TypeUIFly::Res_Gem, TypeUIFly_target::Target_Res_Gem, "icons/gem"},
};

/// Returns its icon.
SceneObject& AddCounter(Parent row, const ResourceLook& look) {
    const Amount amount = Counter(row, "Counter", look.icon, Sized({53, 17}));
    auto& counter = amount.object.Add<ResOne>();
    counter.typeRes = look.resource;
    counter.myText = &amount.label;
    counter.TFM_icon = &amount.icon.Object();
    return *counter.TFM_icon;
}

/// Its recesses lie behind the store's cards and button, and furnish it while the tutorial hides those.
void AddBackWall(Parent stall) {
    const Image& wall = Plate(stall, "Back", "hud/store", BottomBand(0, 100));
    // The three recesses are 92 apart and 82 wide, which leaves 10 between them.
    for (const float x : {-130.0f, -38.0f, 54.0f})
        Plate(wall, "Recess", "hud/niche", Bottom({x, 7}, {82, 83}));
    Plate(wall, "Recess", "hud/niche", Bottom({139, 15}, {65, 66}));
}

void AddFlyingIcon(Parent canvas, TypeUIFly kind, const char* icon, int count) {
    // The lambda copies its captures and so doesn't depend on this function's locals. The icon is
    // copied only as a pointer, so it must be a string that lasts, as the literals used here are.
    canvas.object.AddChild("FlyingIcon", [=](SceneObject& object) {
        Sized({24, 24}).ApplyTo(object);
        Picture(object, "Icon", icon, Stretch());
        auto& element = object.Add<OneFlyElem>();
        element._typeUIFly = kind;
        element._countPool = count;
    });
}

/// An icon and a few words that rise from a camp.
void AddRisingMark(Parent canvas, TypeUIFly kind, const char* icon, const char* text) {
    canvas.object.AddChild("RisingMark", [=](SceneObject& object) {
        Sized({80, 22}).ApplyTo(object);
        auto& element = object.Add<OneFlyElem>();
        element._typeUIFly = kind;
        // A smaller pool than the 10 copies of each resource icon.
        element._countPool = 3;
        Label& label = Price(object, "Mark", icon, font::large, Sized({80, 22})).label;
        label.SetText(text);
        // Ties the label to the element, so that the words can be handled along with the flight.
        element.BindText(label);
    });
}

} // namespace

void AddCounters(SceneObject& scene, Parent canvas) {
    SceneObject& stall = Node(canvas, "Stall", BottomBand(0, 124));
    // The service holds the whole stall, back wall and shelf included, and not just the row of
    // counters.
    scene.AddChild("Resources").Add<ResMM>().GOB_contRes = &stall;
    AddBackWall(stall);
    const Image& shelf = Plate(stall, "Shelf", "hud/shelf", TopBand(0, 29.3f));
    const LineLayout& row = Row(shelf, "Counters", Centre({4, 2}, {360, 17}), 17);

    SceneObject& flies = scene.AddChild("Flies");
    auto& service = flies.Add<UIFlyManager>();
    const Canvas& air = MakeLayer(flies.AddChild("Layer")).canvas;
    for (const ResourceLook& look : resourceLooks) {
        // The target is the icon inside the counter, not the counter itself, so prizes land on the
        // picture.
        service.listFlyTarget.push_back({look.target, &AddCounter(row, look)});
        AddFlyingIcon(air, look.fly, look.icon, 10);
    }
    // These kinds belong to no resource, so they get no flight target here.
    AddFlyingIcon(air, TypeUIFly::iconMan, "icons/unit", 1);
    AddRisingMark(air, TypeUIFly::UnitText, "icons/unit", "+1");
    AddRisingMark(air, TypeUIFly::TowerText, "icons/tower", "+1");
    AddRisingMark(air, TypeUIFly::LevelsUp, "icons/upgrade", "Level up!");
}

} // namespace cog
