/*
 * Checks the helpers for arithmetic, geometry, time marks, lists, animation steps and debug
 * output, mostly by worked examples with exact results. Many of the cases sit on a boundary: an
 * empty range, a tolerance of zero, a reversed segment, an empty list. Only the time marks need a
 * running engine, since they are kept in its preferences; the other tests call the helpers
 * directly.
 */
#include "engine/storage/preferences.h"
#include "foundation/helpers/debug_only.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/matt.h"
#include "foundation/helpers/my_rect.h"
#include "foundation/helpers/process_anim.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::ElementsAre;

TEST(MattTest, InterpolatesBetweenClampedEnds) {
    // Arguments are x1, x, x3, y1, y3. Here x = 2 is a quarter of the way from 1 to 5, so the
    // result is 10 + 20 / 4 = 15.
    EXPECT_EQ(Matt::Get_Y2(1, 2, 5, 10, 30), 15);
    EXPECT_EQ(Matt::Get_Y2(1, 9, 5, 10, 30), 30);
    // A range without width would divide by zero; the first end is the answer instead.
    EXPECT_EQ(Matt::Get_Y2(1, 1, 1, 10, 30), 10);
    EXPECT_EQ(Matt::Get_Y2(0.0, 0.1, 1.0, 0.0, 1.0), 0.1);
}

TEST(MattTest, TolerancesAreStrictButRectanglesHoldTheirEdges) {
    // The difference must be smaller than the tolerance, so with a tolerance of 0 even equal
    // numbers are not identical.
    EXPECT_FALSE(Matt::Identical_float(1, 1, 0));
    EXPECT_FALSE(Matt::Identical_vektor(Vector3(0, 0, 1), Vector3(0), 1));
    // These two colours differ in their alpha, which the comparison leaves out.
    EXPECT_TRUE(Matt::Identical_color(colors::clear, colors::black, 0.1f));
    // The point (2, 1) is a corner of the rectangle and counts as inside.
    EXPECT_TRUE(MyRect::IsPointInMyRect({0, 1, 2, 3}, {2, 1}));
    EXPECT_FALSE(MyRect::IsPointInMyRect({0, 1, 2, 3}, {1, 0.5f}));
}

TEST(MattTest, AnglesRunFromTheirOwnAxes) {
    // From the right, angles grow counterclockwise; from the top and the bottom, in the two lines
    // below, they grow clockwise.
    EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_right0({0, 2}), 90);
    EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_up0({2, 0}), 90);
    EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0({-2, 0}), 90);
    // The turn is clockwise, and the result has length 1 whatever the length of the input.
    EXPECT_TRUE(Matt::Identical_vektor(Matt::Get_newVector({3, 0}, 90), Vector2(0, -1), 1e-5f));
}

TEST(MattTest, SegmentsCrossInOneDirectionOnly) {
    Vector2 point;
    // The segment rises by 2 for each unit of x, so at x = 1 it is at y = 1 + 2 = 3. The YY form
    // asks the reverse: y = 2 is reached at x = 0.5.
    EXPECT_TRUE(Matt::CrossVector2(1, {0, 1}, {2, 5}, point));
    EXPECT_EQ(point, Vector2(1, 3));
    EXPECT_TRUE(Matt::CrossVector2_YY(2, {0, 1}, {2, 5}, point));
    EXPECT_EQ(point, Vector2(0.5f, 2));
    // With its ends swapped the same segment is not crossed, and the point is reset to zero, so
    // the earlier result doesn't linger.
    EXPECT_FALSE(Matt::CrossVector2(1, {2, 5}, {0, 1}, point));
    EXPECT_EQ(point, Vector2(0));
}

TEST(MattTest, WritesRomanNumerals) {
    EXPECT_EQ(Matt::ConvertToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Matt::ConvertToRoman(3999), "MMMCMXCIX");
    EXPECT_THROW(Matt::ConvertToRoman(0), std::out_of_range);
    EXPECT_THROW(Matt::ConvertToRoman(4000), std::out_of_range);
}

using TimeMarkTest = EngineTest;

TEST_F(TimeMarkTest, CountsSecondsAcrossRuns) {
    Boot();
    // A mark that was never set counts as infinitely old, given as the largest 32-bit integer.
    EXPECT_EQ(Matt::GetSecond_MetkaTime("gift"), 2147483647);
    Matt::SetNow_MetkaTime("gift");
    // Booting again stands for a new run of the game: the mark has to come from storage. The 2.5 s
    // that pass are cut to 2 whole seconds.
    Boot();
    platform.AdvanceUtc(2.5);
    EXPECT_EQ(Matt::GetSecond_MetkaTime("gift"), 2);

    // The smallest 64-bit number gives an age far beyond an int, which is capped and must not wrap
    // around.
    engine->Get<Preferences>().SetString("gift", "-9223372036854775808");
    EXPECT_EQ(Matt::GetSecond_MetkaTime("gift"), 2147483647);
    // The text starts with a number but goes on, and such a mark is rejected as a whole.
    engine->Get<Preferences>().SetString("gift", "12 o'clock");
    EXPECT_THROW(Matt::GetSecond_MetkaTime("gift"), std::invalid_argument);
}

TEST(ListExtensionsTest, RemovalMovesTheLastItemIntoTheGap) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    // "d" moves to the front, giving d, b, c. Removing "c" then simply shortens the list, as it is
    // already last.
    ListExtensions::RemoveAtOptimized(list, 0);
    ListExtensions::RemoveAtOptimized(list, "c");
    EXPECT_THAT(list, ElementsAre("d", "b"));
    EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, "c"), std::out_of_range);
    // Adding makes d, b, d. This removal takes the first match and keeps the order of the rest,
    // unlike the one above.
    EXPECT_THAT(ArrayExtensions::Remove(ArrayExtensions::Add(list, "d"), "d"), ElementsAre("b", "d"));
    list.clear();
    EXPECT_THROW(ListExtensions::RemoveLast(list), std::out_of_range);
}

TEST(ProcessAnimTest, SweepsTurnAndLoopsDropTheirOvershoot) {
    bool goUp = true;
    float sweep = 0;
    float loop = 4;
    std::vector<float> sweeps;
    std::vector<float> loops;
    for (int i = 0; i < 5; ++i) {
        // The step is 2 x 1.5 = 3. The sweep goes 0, 3, then stops at 4 and turns, then 1, then
        // stops at 0 and turns again. The loop falls from 4 to 1 and restarts at 4, without
        // carrying over the 2 by which it passed 0.
        ProcessAnim::ProcessAnimation(0, 4, 2, goUp, sweep, 1.5f);
        ProcessAnim::ProcessAnimation2(4, 0, 2, loop, 1.5f);
        sweeps.push_back(sweep);
        loops.push_back(loop);
    }
    EXPECT_THAT(sweeps, ElementsAre(3, 4, 1, 0, 3));
    EXPECT_THAT(loops, ElementsAre(1, 4, 1, 4, 1));
}

TEST(DebugOnlyTest, DumpsListsAsOneEntry) {
    std::vector<std::string> entries;
    Log::SetSink([&](LogLevel, std::string_view entry) { entries.emplace_back(entry); });
    DebugOnly::List_Vector2({{10, -0.5f}, {0, 1.126f}});
    DebugOnly::List(std::vector{1, 2});
    DebugOnly::Check(true, "holds");
    DebugOnly::Check(false, "broken");
    // The sink refers to the local `entries`, so it must be removed before the test returns.
    Log::SetSink({});
    // A zero before the decimal point is left out, so 0 prints as nothing and -0.5 as -.5. A check
    // that holds logs nothing.
    EXPECT_THAT(entries,
                ElementsAre("0 - (10, -.5) ...1 - (, 1.13) ...", "1..2..", "Debug check failed: broken"));
}

} // namespace
} // namespace cog
