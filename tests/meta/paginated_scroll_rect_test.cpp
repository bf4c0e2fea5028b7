/*
 * Tests the paged view in a scene of its own instead of the menu, by drags, taps and direct calls.
 * Show starts a game whose one scene runs Build, which sets the view and hooks its events to the
 * lists and counters of the fixture; then it adds the pages and calls Init. The events keep adding
 * up, so a test clears what the start has reported before it counts.
 */
#include "drive/support/game_test.h"
#include "engine/ui/layout.h"
#include "meta/paging/paginated_scroll_rect.h"
#include "scenes/theme/theme.h"

#include <gmock/gmock.h>

namespace cog {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Five pages 200 wide, on a screen whose pixels are canvas units.
class PagedView : public GameTest {
protected:
    void Show(int startPage, int pageCount = 5) {
        session.platform.screenSize = {360, 640};
        Start({.scenes = {{"Pages", [this](SceneObject& scene) { Build(scene); }}}});
        std::vector<UiRect*> pages;
        for (int page = 0; page < pageCount; ++page)
            pages.push_back(&UiRect::Of(theme::Node(*view->_content, "Page", theme::Sized({200, 200}))));
        session.RunFrames();
        view->Init(startPage, pages);
        session.RunFrames(2);
    }

    void Build(SceneObject& scene) {
        view = &theme::Node(theme::ScreenCanvas(scene, "Canvas", 0), "View").Add<PaginatedScrollRect>();
        view->_content = &UiRect::Of(theme::Node(*view, "Content", theme::Sized({1000, 200})));
        view->OnSelectedPageChanged.Add(*view, [this](int page) { selections.push_back(page); });
        view->OnClickCenter.Add(*view, [this] { ++centreTaps; });
        view->onPageArrivedAtSnappingPoint.Add(*view, [this] { ++arrivals; });
    }

    Vector2 PagePosition(int page) const { return (*view)[page].rect->Object().Position(); }

    PaginatedScrollRect* view = nullptr;
    std::vector<int> selections;
    int centreTaps = 0;
    int arrivals = 0;
};

TEST_F(PagedView, StartsCentredAndGlidesToOtherPagesThatExist) {
    Show(4);
    EXPECT_THAT(selections, ElementsAre(0, 4));
    EXPECT_NEAR(PagePosition(4).x, 180, 0.01);

    session.RunFrames();
    selections.clear();
    arrivals = 0;
    // The view is on the last page and there is no page -1, so neither call may report a
    // selection.
    view->NextPage();
    view->GotoPage(-1);
    EXPECT_THAT(selections, IsEmpty());

    view->GotoPage(1);
    session.RunFrames();
    EXPECT_LT(PagePosition(1).x, 0);
    session.Wait(3);
    EXPECT_NEAR(PagePosition(1).x, 180, 0.01);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PagedView, ATapStepsAPageOnlyFarFromTheCentre) {
    Show(2);
    selections.clear();
    // The first tap steps back to page 1 and the last forward to page 2. Taps at 80 to 100 from
    // the centre do nothing, and the one at 79 counts as a centre tap.
    for (const float offset : {-101.0f, -100.0f, -80.0f, 79.0f, 80.0f, 100.0f, 101.0f})
        session.Tap({180 + offset, 320});
    EXPECT_THAT(selections, ElementsAre(1, 2));
    EXPECT_EQ(centreTaps, 1);
}

TEST_F(PagedView, ADragSelectsTheNearestPageAndIsHeldAtTheEnd) {
    Show(1);
    // 70 pixels is less than half of a page 200 wide, so page 1 stays the nearest.
    session.Drag({100, 320}, {170, 320});
    EXPECT_EQ(view->IndexToSnapTowards(), 1);
    session.Wait(3);

    session.Press({0, 320});
    for (int x = 10; x < 360; x += 10)
        session.Move({x, 320});
    EXPECT_FLOAT_EQ(view->_content->AnchoredPosition().x, 505);
    session.Release();
    EXPECT_EQ(selections.back(), 0);
}

TEST_F(PagedView, KeepsItsPageWhenTheAxisChanges) {
    Show(3);
    view->_snapType = SnapType::CLAMPED;
    view->_scrollAxis = ScrollAxis::VERTICAL;
    session.RunFrames(3);
    EXPECT_NEAR(glm::distance(PagePosition(3), Vector2(180, 320)), 0, 0.01);
    // One page lower in number is one page height further up: 320 + 200 = 520.
    EXPECT_NEAR(PagePosition(2).y, 520, 0.01);
}

TEST_F(PagedView, BearsADragWithoutPages) {
    Show(0, 0);
    selections.clear();
    session.Drag({100, 320}, {300, 320});
    session.Wait(1);
    EXPECT_THAT(selections, IsEmpty());
}

} // namespace
} // namespace cog
