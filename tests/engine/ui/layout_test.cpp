/*
 * Checks where layouts and anchors put rectangles, in canvas units measured from the parent's
 * centre with y pointing up. Most expectations follow from sizes, spacing and padding by plain
 * arithmetic. The tests also pin down when layout runs: at wake, on an explicit rebuild, or once
 * in the next frame for changes made before it.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_test.h"

namespace cog {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheReferenceSizeFitsEveryScreen) {
    // Each pair is a screen and the canvas size it should give. The smaller of width / 360 and
    // height / 640 is the scale: 768 x 1024 gives 2.13 and 1.6, so the canvas is 480 x 640 and the
    // spare room goes to the width.
    const std::tuple<Vector2Int, Vector2> cases[] = {
        {{540, 960}, {360, 640}}, {{720, 1600}, {360, 800}}, {{768, 1024}, {480, 640}}};
    for (const auto& [screen, size] : cases) {
        // The screen size has to be set before booting, because the canvas is measured while its
        // contents are being built.
        platform.screenSize = screen;
        BootCanvas([&](SceneObject& canvas) {
            EXPECT_THAT(canvas.Get<UiRect>().Size(), IsAt(size.x, size.y));
            UiRect& corner = Box(canvas, {10, 10});
            corner.SetAnchor(align::topRight);
            EXPECT_THAT(corner.Object().Position(), IsAt(screen.x, screen.y));
        });
    }
}

TEST_F(LayoutTest, ARectangleFollowsItsParentAndKeepsWhatMovedItsObject) {
    BootCanvas([](SceneObject& canvas) {
        UiRect& parent = Box(canvas, {100, 100});
        UiRect& strip = Box(parent.Object(), {});
        strip.SetAnchors(align::topLeft, align::topRight);
        // The strip spans the parent's top edge, inset by 5 on the left and 15 on the right, so it
        // is always 20 narrower than its parent: 100 gives 80.
        strip.SetOffsets({5, -20}, {-15, 0});
        EXPECT_THAT(strip.Size(), IsAt(80, 20));

        strip.Object().SetPosition({Pixel(0, 30), 0});
        // The object now sits 30 above the parent's centre, and the anchors are at the top edge,
        // 50 above it, hence 30 - 50 = -20.
        EXPECT_THAT(strip.AnchoredPosition(), IsAt(0, -20));
        parent.SetSize({200, 300});
        EXPECT_THAT(strip.Size(), IsAt(180, 20));
        // The top edge has moved to 150 and the strip stays 20 below it, so the position set
        // through the object survives the resize.
        EXPECT_THAT(strip.Object().LocalPosition(), IsAt(0, 130));

        strip.Object().SetParent(canvas);
        // The canvas is 360 wide, so the strip becomes 340. It keeps its place on the screen: 130
        // above the centre is 190 below the canvas top at 320.
        EXPECT_THAT(strip.Size(), IsAt(340, 20));
        EXPECT_THAT(strip.AnchoredPosition(), IsAt(0, -190));
    });
}

TEST_F(LayoutTest, ALineIsLaidOutAtWakeAndAgainWhenItsMembersChange) {
    LineLayout* row = nullptr;
    UiRect *first = nullptr, *second = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        row = &Widget<LineLayout>(canvas, {0, 50}, {}, LayoutAxis::Horizontal);
        row->Object().Add<SizeFitter>(true, false);
        row->spacing = 10;
        row->padding = Padding::All(5);
        row->childAlignment = align::top;
        first = &Box(row->Object(), {20, 20});
        second = &Box(row->Object(), {40, 30});
    });
    // The width is 5 + 20 + 10 + 40 + 5 = 80, while the height is not fitted and stays 50. The
    // first box starts at -40 + 5 = -35, so its centre is at -25. Top alignment puts its centre at
    // 25 - 5 - 10 = 10.
    EXPECT_THAT(row->GetRect().Size(), IsAt(80, 50));
    EXPECT_THAT(first->Object().LocalPosition(), IsAt(-25, 10));
    EXPECT_THAT(second->Object().LocalPosition(), IsAt(15, 5));

    // A clean layout leaves alone a member that is being moved.
    first->SetAnchoredPosition({0, -300});
    RunFrames();
    EXPECT_THAT(first->AnchoredPosition(), IsAt(0, -300));

    second->SetSize({60, 30});
    // The rebuild takes effect at once, with no frame run. The row is now 100 wide, so the first
    // box is centred at -50 + 5 + 10 = -35.
    RebuildLayout(row->GetRect());
    EXPECT_THAT(first->Object().LocalPosition(), IsAt(-35, 10));

    // The member goes while the row is inactive, so waking the row must lay it out afresh: 5 + 60
    // + 5 = 70.
    row->Object().SetActive(false);
    first->Object().Destroy();
    RunFrames();
    row->Object().SetActive(true);
    EXPECT_THAT(row->GetRect().Size(), IsAt(70, 50));
}

TEST_F(LayoutTest, AColumnGivesWrappedTextItsHeightAndSharesOutTheRest) {
    Label* label = nullptr;
    LayoutElement* filler = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        auto& column = Widget<LineLayout>(canvas, {40, 100}, {}, LayoutAxis::Vertical);
        column.controlsChildWidth = column.controlsChildHeight = column.expandsChildWidth = true;
        label = &Widget<Label>(column.Object(), {500, 1});
        label->SetStyle({.size = 10, .wraps = true});
        filler = &Widget<LayoutElement>(column.Object(), {1, 1});
        filler->preferredSize = {0, 0};
        filler->flexibleSize = {0, 1};
    });
    label->SetText("three short words");
    RunFrames();
    // The column narrows the label from 500 to 40 before asking for its height, since the wrapping
    // depends on the width. The text then takes 36, and the filler, with its flexible height, gets
    // the other 64 of 100.
    EXPECT_THAT(label->GetRect().Size(), IsAt(40, 36));
    EXPECT_THAT(filler->GetRect().Size(), IsAt(40, 64));
}

TEST_F(LayoutTest, AGridFillsTheColumnsThatFitAndSkipsInactiveChildren) {
    GridLayout* grid = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        grid = &Widget<GridLayout>(canvas, {110, 0});
        grid->Object().Add<SizeFitter>(false, true);
        grid->cellSize = {30, 20};
        grid->spacing = {10, 4};
        for (int i = 0; i < 6; ++i)
            Box(grid->Object(), {}).Object().SetActive(i != 0);
    });
    // Three cells of 30 with two gaps of 10 fill the 110 exactly. Five active children need two
    // rows, so the height is 20 + 4 + 20 = 44.
    EXPECT_THAT(grid->GetRect().Size(), IsAt(110, 44));
    // Child 0 is inactive and takes no cell, so child 3 ends the first row and child 4 starts the
    // second.
    EXPECT_THAT(grid->Object().Children()[3]->LocalPosition(), IsAt(40, 12));
    EXPECT_THAT(grid->Object().Children()[4]->LocalPosition(), IsAt(-40, -12));
}

TEST_F(LayoutTest, AListIsLaidOutOnceForAllTheRowsThatJoinItInAFrame) {
    struct CountingGroup final : LayoutGroup {
        float PreferredSize(int) const override { return 0; }
        // Arrange is called for each axis, so counting only axis 0 makes one layout count once.
        void Arrange(int axis) override { passes += axis == 0; }
        int passes = 0;
    };
    CountingGroup* list = nullptr;
    BootCanvas([&](SceneObject& canvas) { list = &Widget<CountingGroup>(canvas, {100, 100}); });
    // Booting lays the list out too, and those passes must not be counted.
    list->passes = 0;
    for (int i = 0; i < 20; ++i)
        list->Object().AddChild("Row", [](SceneObject& row) { UiRect::Of(row); });
    RunFrames();
    EXPECT_EQ(list->passes, 1);
}

} // namespace
} // namespace cog
