/*
 * Runs emitters with plain white particles and compares positions, sizes and counts with values
 * worked out by hand. The tests cover a single burst, a steady stream that is stopped or disabled,
 * particles that stay behind when their object moves, and the turning of a particle to its motion.
 * Styles here leave the lifetime at its default, under which a particle lives for one second.
 */
#include "engine/graphics/camera.h"
#include "engine/particles/particle_emitter.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace cog {
namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitter& Playing(ParticleStyle style) {
        style.sprites = {Sprite::White()};
        auto& emitter = object.Add<ParticleEmitter>(style);
        emitter.Play();
        return emitter;
    }

    SceneObject& object = Boot().AddChild("Effect");
};

TEST_F(ParticleEmitterTest, ABurstFliesFadesAndEndsWithoutTouchingTheGamesGenerators) {
    // A copy of the generator in its present state. Both must give the same next number at the
    // end, which shows that the emitters drew nothing from the engine's one.
    Random untouched = engine->realRandom;
    auto& thrown =
        Playing({.burst = 3, .heading = 0, .speed = 4, .gravity = 8, .sizeOverLife = Curve::Line(2, 0)});
    auto& dragged = Playing({.burst = 1, .heading = 90, .speed = 10, .drag = 20});
    object.SetPosition({1, 1, 0});
    RunSeconds(0.75f);

    ASSERT_EQ(thrown.Particles().size(), 3u);
    const ParticleEmitter::Particle particle = thrown.Particles()[0];
    // After 0.75 s the flight is 4 * 0.75 = 3 across and 8 * 0.75 * 0.75 / 2 = 2.25 down. The
    // object's own move to (1, 1) carries the particles along, giving (4, -1.25).
    EXPECT_LT(glm::distance(particle.position, Vector3(4, -1.25f, 0)), 1e-3f);
    // Three quarters of the way from 2 to 0.
    EXPECT_NEAR(particle.size, 0.5f, 1e-3f);
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-3f);
    // Drag ends the flight after speed / drag = 10 / 20 = 0.5 units, on top of the object's height
    // of 1.
    EXPECT_NEAR(dragged.Particles()[0].position.y, 1.5f, 1e-3f);
    RunSeconds(0.3f);
    EXPECT_FALSE(thrown.IsPlaying());
    EXPECT_TRUE(thrown.Particles().empty());
    EXPECT_EQ(engine->realRandom.Next(), untouched.Next());
}

TEST_F(ParticleEmitterTest, AStreamOutlivesAStopButNotBeingDisabled) {
    auto& emitter = Playing({.rate = 10});
    // The extra 0.05 s keeps the check between two births. Ten a second, each living a second,
    // settle at ten alive.
    RunSeconds(5.05f);
    EXPECT_EQ(emitter.Particles().size(), 10u);
    emitter.Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(emitter.Particles().size(), 5u);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(ParticleEmitterTest, ParticlesCanBeLeftBehind) {
    auto& emitter = Playing({.rate = 10, .leavesBehind = true});
    // The first particle appears after 0.1 s, the second after 0.2 s, so the move to 7 falls
    // between them. The older one comes first in the list.
    RunSeconds(0.15f);
    EXPECT_EQ(emitter.Particles().size(), 1u);
    object.SetPosition({7, 0, 0});
    RunSeconds(0.1f);
    const auto particles = emitter.Particles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].position.x, 0);
    EXPECT_EQ(particles[1].position.x, 7);
}

TEST_F(ParticleEmitterTest, DrawsEachParticleTurnedToItsMotion) {
    SceneObject& eye = engine->Scene().AddChild("Camera");
    eye.SetPosition({0, 0, -10});
    const auto& camera = eye.Add<Camera>();
    Playing({.burst = 1, .heading = 45, .speed = 20, .size = 4, .facesMotion = true, .color = colors::red});
    RunSeconds(0.25f);

    // The square stands on a corner, so it reaches further up than it would unturned, and less far aslant.
    const Screenshot picture = TakePicture();
    // 20 units a second for 0.25 s are 5 units along the diagonal, about (3.54, 3.54).
    const Vector3 centre = Vector3(1, 1, 0) * 5.0f / std::sqrt(2.0f);
    // Turned by 45 degrees, the square of side 4 reaches 2 * sqrt(2), about 2.83, straight up but
    // only 2 along the diagonal. The second point is about 2.55 away on the diagonal and so lies
    // outside.
    EXPECT_EQ(picture.At(Vector2(camera.WorldToScreen(centre + Vector3(0, 2.5f, 0)))), colors::red);
    EXPECT_EQ(picture.At(Vector2(camera.WorldToScreen(centre + Vector3(1.8f, 1.8f, 0)))), colors::black);
}

} // namespace
} // namespace cog
