#include "scenes/battle/card_drag.h"

#include "match/drag/user_action_card.h"
#include "scenes/battle/boards.h"
#include "scenes/battle/stage.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// From the board's centre to the edges of where a card can be dropped. The foot stops short of the frame, or
/// a mere tap on the top of a card would reach the lowest row and buy it.
constexpr float dropReach = 420;
constexpr float dropReachDown = 352;

void AddMiniCard(UserAction_Card& drag, Parent canvas) {
    SceneObject& mini = Node(canvas, "MiniCard", Sized({38, 42}));
    drag.TFM_CardMini = &mini;
    drag.cardMini_imageMask = &Plate(mini, "Face", "shapes/rounded", Stretch(2));
    Plate(mini, "Light", "ui/tile_light", Stretch(3));
    drag.cardMini_imageIcon = &Picture(mini, "Icon", {}, Stretch(3));
    Plate(mini, "Frame", "ui/tile_frame").borderScale = 0.75f;
}

} // namespace

void AddCardDrag(SceneObject& scene) {
    SceneObject& actions = scene.AddChild("UserActions");
    actions.Add<UserActionManager>();
    auto& drag = actions.AddChild("CardDrag").Add<UserAction_Card>();
    drag.TFM_Min = &stage::Spot(drag, "Min", board::playerCentre - Vector2(dropReach, dropReachDown));
    drag.TFM_Max = &stage::Spot(drag, "Max", board::playerCentre + dropReach);
    AddMiniCard(drag, MakeLayer(drag.Object().AddChild("Layer")).canvas);
}

} // namespace cog
