/*
 * Builds the scrolling row of arena pages with an arrow at either side. The scroll view reports
 * page changes to the arrows, while ArenaCC receives the row and the page template to fill it
 * with.
 */
#include "scenes/menu/arena_carousel.h"

#include "engine/ui/canvas_group.h"
#include "meta/arenas/arena_cc.h"
#include "meta/paging/paginated_scroll_rect.h"
#include "scenes/menu/arena_page.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

constexpr float largestZoom = 1.16f;

/// Each shows only while there is a page to step to.
void AddArrows(Parent carousel, PaginatedScrollRect& view) {
    Button& previous = PictureButton(carousel, "PreviousArena", "icons/arrow_left", Left({5, -84}, {34, 34}));
    Button& next = PictureButton(carousel, "NextArena", "icons/arrow_right", Right({5, -84}, {34, 34}));
    view.SetPreviousButton(&previous);
    view.SetNextButton(&next);
    // With three pages, page 0 hides the left arrow and page 2 the right one, since 2 + 1 is not
    // below 3.
    view.OnSelectedPageChanged.Add(view, [&view](int page) {
        view.PreviousButton()->Object().SetActive(page > 0);
        view.NextButton()->Object().SetActive(page + 1 < view.PaginatedElementsCount());
    });
}

} // namespace

void AddArenaCarousel(Parent parent, const Place& place) {
    SceneObject& carousel = Node(parent, "Arenas", place);
    carousel.Add<CanvasGroup>();

    auto& view = Node(carousel, "View").Add<PaginatedScrollRect>();
    view._viewport = &view.GetRect();
    view._content = &Row(view, "Pages", Sized({0, arenaPageHeight})).GetRect();
    view._content->Object().Add<SizeFitter>(true, false);
    view.SetSnapSpeed(10);
    AddArrows(carousel, view);

    auto& arenaCC = carousel.Add<ArenaCC>();
    arenaCC.contentForArena = &view._content->Object();
    // A view 340 high gives a zoom of 340 / 312, about 1.09; from about 362 up it stays at 1.16.
    // There is no lower limit, so a view 280 high shrinks the page to about 0.9.
    arenaCC.prefab_ArenaOne = ArenaPage(std::min(view.GetRect().Size().y / arenaPageHeight, largestZoom));
}

} // namespace cog
