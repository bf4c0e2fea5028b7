/*
 * Builds one arena page: an island with its lock, and the signs above and below it. ArenaPage
 * creates the ArenaOne first, and the helpers then store pointers to their parts in it. PageFocus,
 * added last because it needs those parts, restyles the page each frame from its distance to the
 * middle of the screen.
 */
#include "scenes/menu/arena_page.h"

#include "engine/runtime/engine.h"
#include "engine/ui/canvas_group.h"
#include "meta/arenas/arena_one.h"
#include "scenes/theme/idle_motion.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// Less than an island is wide, so that the neighbours, which are drawn smaller, look in from the sides.
constexpr float pageWidth = 208;
/// On every screen, whatever the zoom.
constexpr float neighbourScale = 0.6f;
constexpr Color lockedTint = Color::Hex(0x8590C8);

/// Shrinks a page's island and fades its signs as the page leaves the centre, and greys a locked island.
class PageFocus final : public UiElement {
public:
    PageFocus(const ArenaOne& page, SceneObject& island, CanvasGroup& signs, float zoom)
        : page(page), island(island), signs(signs), zoom(zoom) {}

    void OnLateFrame() override {
        // This is the rect of the page's own object, which lies outside the zoomed node, so the
        // zoom does not affect the distance.
        const Rect area = GetRect().WorldRect();
        // 0 in the middle of the screen, 1 from a whole page width away. A page half its width off
        // gives 0.5.
        const float away = std::min(std::abs(area.Centre().x - ScreenSize().x / 2) / area.Size().x, 1.0f);
        // The zoomed node multiplies this again, hence the division: at a zoom of 1.16 a neighbour
        // gets 0.6 / 1.16, about 0.52, and ends up at 0.6 on the screen.
        island.SetLocalScale(std::lerp(1.0f, neighbourScale / zoom, away));
        // Full up to 0.05 away and gone from 0.55, so a neighbour shows its island without signs.
        signs.alpha = std::clamp(1.1f - 2 * away, 0.0f, 1.0f);
        // Set every frame, so a change of isOpen shows without further notice.
        page.imageMain->color = page.isOpen ? colors::white : lockedTint;
    }

private:
    const ArenaOne& page;
    SceneObject& island;
    CanvasGroup& signs;
    float zoom;
};

SceneObject& Island(Parent parent, ArenaOne& page) {
    SceneObject& island = Node(parent, "Island", Centre({0, -8}, {226, 220}));
    page.imageMain = &Picture(island, "Picture", {}, Stretch());
    // The sway is on the picture and not on the island, whose scale PageFocus sets. The lock
    // beside it stays still.
    Sway(*page.imageMain, {0, 4}, 2.2f);
    page.gobLock = &Picture(island, "Lock", "icons/lock_large", Sized({72, 72})).Object();
    return island;
}

void Title(Parent signs, ArenaOne& page) {
    page.textArena = &Ribbon(signs, "Title", "", Hue::Red, Top({0, 6}, {186, 45})).label;
    page.textName = &Pill(signs, "Name", "", "ui/pill", Top({0, 39}, {112, 16})).label;
}

// The three status panels share this spot at the foot and would lie on top of one another. None is
// hidden here; the page gets each one's object to switch.
Image& StatusPanel(Parent signs, std::string name, Vector2 size) {
    return Panel(signs, std::move(name), Bottom({0, 0}, size));
}

void Progress(Parent signs, ArenaOne& page) {
    Image& panel = StatusPanel(signs, "Progress", {220, 35});
    page.gobViewCup = &panel.Object();
    page.mySlider_cup = &ProgressBar(panel, "Cups", Hue::Gold, Centre({6, 1}, {112, 18}));
    page.text_cup = &Caption(*page.mySlider_cup, "Count", "", font::small);
    Picture(*page.mySlider_cup, "Cup", "icons/cup", At(align::left, {-3, 1}, {25, 25}));

    // A Sign refers to parts that live in the scene, so the addresses taken from it stay good
    // after this local is gone.
    const Sign win = Pill(panel, "Win", "", InHue("ui/pill", Hue::Green), Left({7, 1}, {34, 19}));
    page.gobPlusWin = &win.plate.Object();
    page.textPlusWin = &win.label;
    const Sign loss = Pill(panel, "Loss", "", InHue("ui/pill", Hue::Red), Right({7, 1}, {34, 19}));
    page.gobPlusLoss = &loss.plate.Object();
    page.textPlusLoss = &loss.label;
}

void CupsToUnlock(Parent signs, ArenaOne& page) {
    Image& panel = StatusPanel(signs, "Cups to unlock", {184, 44});
    page.gobNeedCup = &panel.Object();
    Picture(panel, "Cup", "icons/cup", Left({9, 1}, {30, 30}));
    page.textNeedCup = &Caption(panel, "Text", "", Lettering(12).Wrapped(), Stretch({40, 3, 8, 6}));
}

void Completed(Parent signs, ArenaOne& page) {
    Image& panel = StatusPanel(signs, "Completed", {160, 35});
    panel.sprite = InHue("ui/panel", Hue::Green);
    page.gobArenaCompleted = &panel.Object();
    Picture(panel, "Star", "icons/star", Left({8, 2}, {27, 27}));
    Caption(panel, "Text", "Completed!", font::large, Stretch({36, 2, 10, 6}));
}

} // namespace

Template ArenaPage(float zoom) {
    return {"Arena", [zoom](SceneObject& object) {
                Sized({pageWidth, arenaPageHeight}).ApplyTo(object);
                auto& page = object.Add<ArenaOne>();
                // The zoom sits on an inner node so that the page itself keeps its width of 208,
                // by which the row spaces its pages.
                SceneObject& zoomed = Node(object, "Zoomed", Sized({pageWidth, arenaPageHeight}));
                zoomed.SetLocalScale(zoom);

                SceneObject& island = Island(zoomed, page);
                SceneObject& signs = Node(zoomed, "Signs");
                Title(signs, page);
                Progress(signs, page);
                CupsToUnlock(signs, page);
                Completed(signs, page);
                object.Add<PageFocus>(page, island, signs.Add<CanvasGroup>(), zoom);
            }};
}

} // namespace cog
