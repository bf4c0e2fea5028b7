/*
 * Sends copies of a coin element to a counter and checks their path, the single callback and the
 * state that shows them. The fixture stages a fly manager with one target and one element. Coins
 * then builds a script of a hop, a pause and a flight, which a test plays. Flights advance with
 * scaled time, so the tests step the clock to points between the stages.
 */
#include "feedback/feedback_test.h"
#include "feedback/fly/fly_manager.h"

namespace cog {
namespace {

using namespace theme;

class FlyTest : public FeedbackTest {
protected:
    FlyTest() {
        Stage([&](SceneObject& scene) {
            manager = &scene.AddChild("Flies").Add<UIFlyManager>();
            SceneObject& canvas = MakeLayer(manager->Object().AddChild("State")).canvas.Object();
            manager->listFlyTarget = {
                {TypeUIFly_target::Target_Res_Coin, &Node(canvas, "Counter", Top({}, {20, 20}))}};
            canvas.AddChild("Coin", [](SceneObject& coin) {
                Sized({24, 24}).ApplyTo(coin);
                Picture(coin, "Icon", "shapes/gear", Stretch(), palette::gold);
                auto& element = coin.Add<FadeFlyElem>();
                element._typeUIFly = TypeUIFly::Res_Coin;
                // The pool is smaller than the three coins of the first test, which makes it grow.
                element._countPool = 2;
            });
        });
    }

    /// A hop, a pause and a flight to the counter: 1.1 s in all.
    std::shared_ptr<FlyScript> Coins(int count) {
        auto fly = manager->CreateFly(TypeUIFly::Res_Coin);
        fly->DoShow__mir({})
            .DoFlyRandom(0.5f, 0.05f, 0.1f)
            .DoDelay(0.1f)
            .DoFlyTarget_pixel(0.5f, TypeUIFly_target::Target_Res_Coin);
        fly->countFly = count;
        fly->callback = [this] { ++arrivals; };
        return fly;
    }

    std::vector<IFlyElem*> InFlight() { return manager->Object().FindAllInChildren<IFlyElem>(); }

    UIFlyManager* manager = nullptr;
    int arrivals = 0;
};

TEST_F(FlyTest, CopiesOutgrowThePoolHopApartAndArriveWithOneCallback) {
    const Vector2 counter = Named("Counter").Position();
    // Only a weak pointer is kept, so the manager alone must hold the script while it plays, and
    // expiry shows that it let go.
    const std::weak_ptr<FlyScript> fly = Coins(3);
    fly.lock()->Play_andDestroy();
    // The counter moves only after the flight step was added, so the coins must still land where
    // it stood before.
    Named("Counter").SetPosition({});
    const auto coins = InFlight();
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(fly.lock()->iFlyElemACTIV, coins.back());

    // 0.55 s falls in the pause between 0.5 and 0.6 s, so each hop is complete. The hop range of
    // 0.05 to 0.1 is a share of the screen height of 960, or 48 to 96 pixels from the centre.
    RunSeconds(0.55f);
    SaveScreenshot("feedback_fly");
    for (const IFlyElem* coin : coins)
        EXPECT_THAT(glm::distance(Vector2(coin->GetObject().Position()), ScreenSize() / 2.0f),
                    testing::AllOf(testing::Ge(47.9f), testing::Le(96.1f)));
    EXPECT_NE(coins[0]->GetObject().Position(), coins[1]->GetObject().Position());

    RunSeconds(0.7f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(coins[0]->GetObject().Position(), IsAt(counter))
        << "where the counter was when the step was added";
    EXPECT_TRUE(fly.expired());
    EXPECT_FALSE(IsPushed("Flies"));

    // Flying again after the first coins have landed shows that an element comes back at full
    // opacity.
    Coins(1)->Play_andDestroy();
    EXPECT_EQ(InFlight().at(0)->GetObject().GetInChildren<Image>().color.a, 1)
        << "a faded element is restored";
}

TEST_F(FlyTest, TheStateReturnsToTheTopWithEachElementAndLeavesWithTheLast) {
    Coins(0)->Play_andDestroy();
    EXPECT_EQ(arrivals, 1) << "nothing to wait for";

    Coins(1)->Play_andDestroy();
    RunSeconds(0.5f);
    // The cover goes above the flies' state, and starting the next coin has to bring that state
    // back to the top.
    Cover();
    Coins(1)->Play_andDestroy();
    // The first coin, now about 1.3 s old, has landed while the second still has some 0.3 s to go.
    // The callbacks are therefore the empty flight's and the first coin's, and the state has to
    // stay.
    RunSeconds(0.8f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(Named("State").Get<SceneState>().IsTopmost());
    RunSeconds(0.5f);
    EXPECT_FALSE(IsPushed("Flies"));
}

TEST_F(FlyTest, PausedCancelledAndUnloadedFlightsNeverCallBack) {
    const auto cancelled = Coins(2);
    // Play is used here with the script held by the test, because DestroyFly needs it in the
    // middle of the hop.
    cancelled->Play();
    RunSeconds(0.2f);
    manager->DestroyFly(*cancelled);
    RunSeconds(2);

    Coins(2)->Play_andDestroy();
    // At a scale of 0 the flight stands still for the whole two seconds. The scale is put back
    // before the scene is unloaded, so that the last wait would let a surviving flight finish and
    // be noticed.
    Time::SetScale(0);
    RunSeconds(2);
    Time::SetScale(1);
    UnloadScene();
    RunSeconds(2);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
} // namespace cog
