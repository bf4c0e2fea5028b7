#include "scenes/battle/tutorial_hints.h"

#include "match/tutorial/tutorial_cc.h"
#include "scenes/theme/idle_motion.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// From one cell to the next, on the canvas.
constexpr float pitch = 52;
constexpr Vector2 bubbleSize{226, 68};

struct Wording {
    std::string_view title;
    std::string_view text;
};

/// A bubble whose tail ends `lift` above the hint's origin, which lies in the board's column `column`.
void AddBubble(SceneObject& hint, const Wording& wording, float column, float lift) {
    // It leans towards the middle of the board, so that it stays on the screen.
    const float shift = (2 - column) * pitch * 0.7f;
    const float bottom = lift + 8;
    Image& bubble =
        Plate(hint, "Bubble", "ui/bubble", Centre({shift, bottom + bubbleSize.y / 2}, bubbleSize));
    Plate(hint, "Tail", "ui/bubble_tail", Centre({0, bottom + 0.7f}, {23.3f, 18}));
    Caption(bubble, "Title", wording.title, Lettering(14).Tinted(palette::gold), TopBand(6, 19, 10));
    Caption(bubble, "Text", wording.text, font::small.Plain().Wrapped(), TopBand(25, 32, 10));
}

/// A pulsing outline around a square of `cells` by `cells`.
void AddTarget(SceneObject& hint, Vector2 centre, float cells) {
    const float side = cells * pitch + 10;
    Throb(Plate(hint, "Target", "ui/selection", Centre(centre, Vector2(side))), (side - 6) / side, 0.5f);
}

/// The script puts it on the cell that the card goes to.
SceneObject* CardHint(Canvas& canvas, float column, const Wording& wording) {
    SceneObject& hint = Node(canvas, "CardHint", Sized({0, 0}));
    AddTarget(hint, {0, 0}, 1);
    AddBubble(hint, wording, column, pitch / 2 + 2);
    return &hint;
}

/// The script puts it between the upper cells of the camps' block; the block to go to lies `columns` from
/// there.
SceneObject* DialHint(Canvas& canvas, float columns, const Wording& wording) {
    SceneObject& hint = Node(canvas, "DialHint", Sized({0, 0}));
    AddTarget(hint, {columns * pitch, -pitch / 2}, 2);
    AddBubble(hint, wording, 3.5f, 42);
    return &hint;
}

} // namespace

void TutorialScript(SceneObject& object) {
    auto& script = object.Add<TutorialCC>();
    Canvas& canvas = MakeLayer(object.AddChild("Layer")).canvas;
    script.lable_Res_1 =
        CardHint(canvas, 1, {"Plant a tree", "Drag the card onto this cell.\nTrees give wood."});
    script.lable_Res_2 = CardHint(canvas, 2, {"Sow some wheat", "Drag the card here.\nWheat gives food."});
    script.lable_CollectionArea =
        DialHint(canvas, -2,
                 {"Start the harvest", "Drag the dial onto your fields.\nIt works the four cells under it."});
    script.lable_Do_Expand =
        CardHint(canvas, 4, {"Clear more land", "Open this cell to make\nroom for your army."});
    script.lable_War1 =
        CardHint(canvas, 4, {"Recruit swordsmen", "Build their camp here.\nThey charge in and hit hard."});
    script.lable_War2 = CardHint(canvas, 3, {"Recruit archers", "They shoot from\nbehind your lines."});
    script.lable_War3 =
        CardHint(canvas, 4, {"Recruit guards", "Their shields take the blows\nand protect the rest."});
    script.lable_Tower = CardHint(canvas, 3, {"Raise a tower", "Towers stand firm\nand shoot from afar."});
    script.lable_CollectionArea_2 = DialHint(
        canvas, 0, {"Train your army", "Drag the dial onto your camps.\nWhen they are full, you fight!"});
}

} // namespace cog
