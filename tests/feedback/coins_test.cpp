/*
 * Follows one pooled coin through both of its flights, with every stage timed at half a second by
 * a stub service. ShowGo takes it through a hidden wait, a spread, a second wait and the flight to
 * the target, after which it goes back to the pool.
 */
#include "feedback/coins/win_coin.h"
#include "feedback/feedback_test.h"

namespace cog {
namespace {

/// Half a second for every stage.
struct Timings : AbstractService<IWinCoinManager>, IWinCoinManager {
    float TimeWait_1() const override { return 0.5f; }
    float TimeGo_2() const override { return 0.5f; }
    float HieghtRect_2() const override { return 30; }
    float TimeWait_3() const override { return 0.5f; }
    float TimeGo_4() const override { return 0.5f; }
    Vector2 PosCanTarget_4() const override { return {100, 200}; }
    void ShowWinCoin(Vector3, int, std::function<void()>) override {}
    void Target4_to_posCan(Vector2, int, float) override {}
};

using CoinsTest = FeedbackTest;

TEST_F(CoinsTest, ACoinWaitsUnseenSpreadsAndReturnsToThePoolAfterEitherFlight) {
    Stage([](SceneObject& scene) {
        scene.Add<Timings>();
        theme::ScreenCanvas(scene, "Coins", 0).Object().Add<WinCoinFactory>().prefab = {
            "Coin", [](SceneObject& coin) { coin.Add<WinCoin>(); }};
    });
    auto& factory = engine->Scene().Context().Resolve<WinCoin::Factory>();
    WinCoin& coin = factory.Create();
    const UiRect& rect = coin.Object().Get<UiRect>();

    coin.ShowGo({0, 0});
    RunSeconds(0.4f);
    EXPECT_FALSE(coin.Object().IsActive());
    // At 1.2 s the spread has ended and the second wait runs until 1.5 s, so the coin rests within
    // the spread radius of 30.
    RunSeconds(0.8f);
    EXPECT_TRUE(coin.Object().IsActive());
    EXPECT_LE(glm::length(rect.AnchoredPosition()), 30);
    RunSeconds(1);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(Vector2(100, 200)));
    EXPECT_EQ(factory.FreeCount(), 30);

    factory.Create().Target4_to_posCan({5, 5}, 1);
    RunSeconds(1.1f);
    // The rectangle belongs to the first coin, so finding it at (5, 5) shows that the pool lent
    // the same coin again instead of building another.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(Vector2(5, 5)));
    EXPECT_EQ(factory.FreeCount(), 30);
}

} // namespace
} // namespace cog
