/*
 * Draws from the random helpers and checks which values can turn up. Outcomes repeats a draw many
 * times and collects the distinct results, so a test can demand both that no forbidden value
 * appears and that no allowed one is missing. Where a draw has no valid result, the tests expect
 * an exception or a fallback. Values with a continuous range are checked by their length or
 * extremes instead.
 */
#include "foundation/helpers/list_extensions.h"
#include "support/engine_test.h"

#include <set>

namespace cog {
namespace {

using testing::ElementsAre;

class RandTest : public EngineTest {
protected:
    RandTest() { Boot(); }

    /// Every value that turns up in many draws.
    template <class Draw>
    static auto Outcomes(Draw draw) {
        // The set sorts its values and drops repeats, so expectations list them once in ascending
        // order.
        std::set<decltype(draw())> seen;
        // With six equally likely outcomes, the chance that 2000 draws miss one of them is
        // negligible.
        for (int i = 0; i < 2000; ++i)
            seen.insert(draw());
        return seen;
    }
};

TEST_F(RandTest, IntegerDrawsKeepTheirBounds) {
    EXPECT_THAT(Outcomes([] { return Rand::Int(3); }), ElementsAre(0, 1, 2));
    // The lower bound can be drawn and the upper one cannot, except that equal bounds, as in the
    // next line, yield that bound.
    EXPECT_THAT(Outcomes([] { return Rand::Int(-1, 2); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(Outcomes([] { return Rand::Int(5, 5); }), ElementsAre(5));
    EXPECT_THAT(Outcomes([] { return Rand::Int_without(4, 0, 2); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([] { return Rand::Bool(0); }), ElementsAre(false));
    EXPECT_THAT(Outcomes([] { return Rand::Bool(100); }), ElementsAre(true));
    // A float selects another overload, which differs at the edges: 0.0f can still give true, and
    // 99.0f already gives no false.
    EXPECT_THAT(Outcomes([] { return Rand::Bool(0.0f); }), ElementsAre(false, true));
    EXPECT_THAT(Outcomes([] { return Rand::Bool(99.0f); }), ElementsAre(true));
}

TEST_F(RandTest, ADrawWithNothingToYieldThrows) {
    EXPECT_THROW(Rand::Int(2, 1), std::out_of_range);
    // The range holds just 0, and that is excluded, so nothing is left to draw.
    EXPECT_THROW(Rand::Int_without(1, 0), std::out_of_range);
    EXPECT_THROW(Rand::List(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandTest, PicksFromAnEnumeration) {
    enum Kind { negative = -1, none = 0, first = 1 };
    const std::vector values{first, negative, none};
    // The value 0 is left out wherever it stands in the list; here it is last.
    EXPECT_THAT(Outcomes([&] { return Rand::Enum_Without_0(values); }), ElementsAre(negative, first));
    EXPECT_THAT(Outcomes([&] { return Rand::Enum_Without(values, {first}); }), ElementsAre(negative, none));
    // When all values are excluded, the draw falls back to one of them instead of throwing.
    EXPECT_THAT(values, testing::Contains(Rand::Enum_Without(values, values)));
}

TEST_F(RandTest, UniqueIntTakesAFreeSlot) {
    std::vector<bool> taken{true, false, false, true};
    // The call also marks the slot it returns as taken, which is why the next one gets 2 and all
    // four are taken at the end.
    EXPECT_EQ(Rand::uniqueInt(taken, 0), 1);
    EXPECT_EQ(Rand::uniqueInt(taken, 100), 2);
    EXPECT_THAT(taken, testing::Each(true));
}

TEST_F(RandTest, RealDrawsHaveTheirShape) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(glm::length(Rand::Quaternion()), 1, 1e-4f);
        // The length must lie between 2 and 3; the extra 0.0001 allows for rounding.
        EXPECT_NEAR(glm::length(Rand::Vector2Rounnd(2, 3)), 2.5f, 0.5001f);
        const Color hue = Rand::ColorHSV();
        // One channel at 1 and one at 0 mean full brightness and full saturation, so the hue is
        // what varies.
        EXPECT_EQ(std::max({hue.r, hue.g, hue.b}), 1);
        EXPECT_EQ(std::min({hue.r, hue.g, hue.b}), 0);
    }
}

TEST_F(RandTest, AShuffleReachesEveryOrder) {
    const auto shuffle = [] {
        std::string letters = "abc";
        // The shuffle works in place on a fresh copy of "abc", so all 3! = 6 orders have to come
        // from a single call.
        ListExtensions::Randomizer(letters);
        return letters;
    };
    EXPECT_THAT(Outcomes(shuffle), ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

} // namespace
} // namespace cog
