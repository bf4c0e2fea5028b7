/*
 * Shows pooled effects through the manager and checks how they move, end and start afresh.
 * BootWith registers the effect under test as the toxic kind; Start shows it at {1, 15, 3} and
 * scales it where its type has a call for that. A hidden effect is handed out again, so two of the
 * tests use one twice, and a timer or pose left from the first use would show in the second.
 */
#include "kits/effects/effects.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

class EffectsTest : public KitTest {
protected:
    /// Makes `Effect` the toxic kind.
    template <class Effect>
    void BootWith() {
        BootKit([this](SceneObject& scene) {
            manager = &scene.Add<EffectManager>();
            const auto toxic = [](SceneObject& object) {
                object.Add<ParticleEmitter>(ParticleStyle{.rate = 10});
                object.Add<Effect>();
            };
            const auto water = [](SceneObject& object) { object.Add<Effect_balloon>(); };
            scene.AddChild("Effects").Add<EffectFactory>().effectSablonS = {
                {TypeEffect::Toxic, {"Toxic", toxic}, 1}, {TypeEffect::DropWater, {"Water", water}, 1}};
        });
    }

    /// Shows the toxic effect and, if it is one that waits for that, starts it.
    template <class Effect>
    Effect& Start() {
        // The cast to a reference throws if the pool hands out another type, so a wrong effect
        // ends the test here.
        auto& effect = dynamic_cast<Effect&>(*manager->Show(TypeEffect::Toxic, {1, 15, 3}));
        if constexpr (requires { effect.Go_NewScale(2); })
            effect.Go_NewScale(2);
        return effect;
    }

    /// A first use, hidden half-way, must leave nothing behind that ends or moves the second.
    template <class Effect>
    void ExpectToEndItself(float seconds, Vector3 endsAt) {
        BootWith<Effect>();
        Effect& effect = Start<Effect>();
        SCOPED_TRACE(effect.Describe());
        RunSeconds(seconds / 2);
        effect.Hide();
        ASSERT_EQ(&Start<Effect>(), &effect);
        // With a 10-second effect the first use is hidden at 5. Its timer, if left alive, would
        // end the second use after another 5, well before the check at 9.9.
        RunSeconds(seconds - 0.1f);
        EXPECT_TRUE(effect.IsRunning());
        RunSeconds(0.2f);
        EXPECT_FALSE(effect.IsRunning());
        EXPECT_THAT(effect.Object().Position(), IsAt(endsAt, 0.01f));
        EXPECT_NO_THROW(effect.Hide());
    }

    EffectManager* manager = nullptr;
};

TEST_F(EffectsTest, EachKindHasAPoolOfItsOwnThatGrows) {
    BootWith<Effect_std>();
    AbstractEffect* first = manager->Show(TypeEffect::DropWater, {1, 0, 0});
    AbstractEffect* second = manager->Show(TypeEffect::DropWater, {2, 0, 0});
    // Eleven seconds outlast the ten after which Effect_std ends, so the water kind must not share
    // that limit.
    RunSeconds(11);
    EXPECT_TRUE(first != second && first->IsRunning() && second->Object().name == "Water");
    EXPECT_THAT(second->Object().Position(), IsAt({2, 0, 0}));
    EXPECT_EQ(manager->Show(TypeEffect{}, {}), nullptr);
}

TEST_F(EffectsTest, TimedEffectsEndOnceAndOnTime) {
    ExpectToEndItself<Effect_std>(10, {1, 15, 3});
    // The place is read after the end: this one goes from y = 15 to 10 in its two seconds, and the
    // last one from z = 3 to -197 in five.
    ExpectToEndItself<Effect_balloonUp>(2, {1, 10, 3});
    ExpectToEndItself<Effect_magic>(3, {1, 15, 3});
    ExpectToEndItself<Effect_Pulj>(5, {1, 15, -197});
}

TEST_F(EffectsTest, MagicEndsEvenWhileTheGameIsPaused) {
    BootWith<Effect_magic>();
    Time::SetScale(0);
    const auto& magic = Start<Effect_magic>();
    EXPECT_THAT(magic.Object().LocalScale(), IsAt({2, 2, 2}));
    EXPECT_TRUE(magic.Object().Get<ParticleEmitter>().IsPlaying());
    // At scale 0 game time stands still, so the effect has to count its three seconds in unscaled
    // time.
    RunSeconds(3.1f);
    EXPECT_FALSE(magic.IsRunning());
}

TEST_F(EffectsTest, TheTurningEffectGrowsAndTurnsEvenlyInEveryUse) {
    BootWith<Effect_CanEat>();
    for (int use = 0; use < 2; ++use) {
        auto& effect = Start<Effect_CanEat>();
        EXPECT_THAT(effect.Object().LocalScale(), IsAt({0, 0, 0}));
        for (int eighth = 1; eighth <= 12; ++eighth) {
            RunFrames(21);
            // Twelve steps of 45 degrees make one and a half turns, so the pace is checked past
            // the full circle.
            EXPECT_THAT(effect.Object().Forward(),
                        IsAt(FromEuler({0, 45 * eighth, 0}) * Vector3(0, 0, 1), 0.01f));
        }
        EXPECT_THAT(effect.Object().LocalScale(), IsAt({2, 2, 2}));
        effect.Hide();
    }

    Start<Effect_CanEat>().Hide();
    // Shown but not started: growth or turning left over from the hidden use would change this
    // pose.
    const SceneObject& idle = manager->Show(TypeEffect::Toxic, {})->Object();
    const Matrix pose = idle.WorldMatrix();
    RunSeconds(1);
    EXPECT_EQ(idle.WorldMatrix(), pose);
}

} // namespace
} // namespace cog
