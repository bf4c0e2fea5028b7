/*
 * Works out particles from a clock, a seed and the style instead of stepping them. Play sets the
 * start time and the seed. Particles turns the clock into the range of indices that may be alive,
 * and ParticleAt rebuilds each from its index and age, so a particle keeps its random values from
 * picture to picture. Only the places of throwing are stored, and only for a style that leaves
 * particles behind. The emitters share one scratch buffer and one source of seeds.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/graphics/draw_list.h"
#include "engine/runtime/engine.h"

#include <cmath>

namespace cog {
namespace {

/// What the emitters share. Their generator is their own, so effects never change a game's course.
struct ParticleCommons : System {
    Random seeds{Engine::Current().platform.RandomSeed() + 1};
    std::vector<ParticleEmitter::Particle> scratch;
};

ParticleCommons& Commons() {
    return Engine::Current().Get<ParticleCommons>();
}

/// Motion under drag after `age`: the share of speed that is left, and the way made per unit of starting
/// speed and per unit of acceleration.
struct Flight {
    Flight(float drag, float age) {
        // Very small drag takes the drag-free formulas, as dividing by it would lose precision.
        // With drag 2 and age 1, speedLeft is about 0.135, coasted 0.432 and fallen 0.284.
        const bool drags = drag > 0.01f;
        speedLeft = drags ? std::exp(-drag * age) : 1;
        coasted = drags ? (1 - speedLeft) / drag : age;
        fallen = drags ? (age - coasted) / drag : age * age / 2;
    }

    float speedLeft;
    float coasted;
    float fallen;
};

} // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : style(std::move(style)) {
    sortingLayer = SortingLayer::Effects;
}

void ParticleEmitter::Play() {
    // Cleared before the check, so a call on an inactive object still ends the previous play.
    Clear();
    if (!IsEnabled() || !Object().IsActiveInHierarchy())
        return;
    playedAt = Time::Now();
    seed = Commons().seeds.Next();
}

void ParticleEmitter::Stop() {
    // A second stop keeps the first time. A stop during the delay stores a negative time, and then
    // nothing is thrown, not even the burst.
    if (playedAt && !stoppedAfter)
        stoppedAfter = Clock();
}

void ParticleEmitter::Clear() {
    playedAt.reset();
    stoppedAfter.reset();
    originsEnd = 0;
}

bool ParticleEmitter::IsPlaying() const {
    // The last particle may be thrown right at the end and live for the longest lifetime. Without
    // a duration the end is infinite, so this stays true until Stop.
    return playedAt && Clock() < ThrowingEnd() + style.lifetime.max;
}

std::span<const ParticleEmitter::Particle> ParticleEmitter::Particles() {
    // ParticleAt picks a sprite by index and needs at least one.
    if (!IsPlaying() || style.sprites.empty())
        return {};
    const double now = Clock();
    // Indices follow the order of throwing. With burst 3, rate 10, a longest lifetime of 1 and the
    // clock at 2.05, the range is 13 up to but not including 23; lower ones are surely dead.
    const std::int64_t first = ThrownBy(now - style.lifetime.max);
    const std::int64_t end = ThrownBy(now);
    if (style.leavesBehind)
        NoteOrigins(first, end);

    std::vector<Particle>& living = Commons().scratch;
    living.clear();
    for (std::int64_t index = first; index < end; ++index)
        if (const auto particle = ParticleAt(index, static_cast<float>(now - BirthOf(index))))
            living.push_back(*particle);
    return living;
}

void ParticleEmitter::OnEnable() {
    if (playsOnEnable)
        Play();
}

void ParticleEmitter::Draw(DrawList& list, const WorldView& view) {
    for (const Particle& particle : Particles()) {
        float angle = glm::radians(particle.angle);
        // The velocity is measured along the view's axes, so the sprite points along its path as
        // the camera sees it.
        if (style.facesMotion)
            angle +=
                std::atan2(glm::dot(particle.velocity, view.up), glm::dot(particle.velocity, view.right));
        const float cos = std::cos(angle) * particle.size;
        const float sin = std::sin(angle) * particle.size;
        list.SetTransform(view.worldToScreen * Matrix({view.right * cos + view.up * sin, 0},
                                                      {view.up * cos - view.right * sin, 0},
                                                      {view.forward, 0}, {particle.position, 1}));
        const Vector2 size = particle.sprite.WorldSize();
        // Puts the pivot at the local origin, so the sprite turns about it and it lands on the
        // particle's position.
        const Vector2 corner = -size * particle.sprite.Pivot();
        list.AddSprite(particle.sprite, {corner, corner + size},
                       {.color = particle.color, .isAdditive = style.isAdditive});
    }
}

double ParticleEmitter::Clock() const {
    // Negative during the delay. Callers must first make sure that playedAt is set.
    return Time::Now() - *playedAt - style.delay;
}

double ParticleEmitter::ThrowingEnd() const {
    // Without a rate only the burst is thrown, at time 0.
    const double planned = style.rate <= 0 ? 0 : style.duration.value_or(HUGE_VALF);
    return std::min(planned, stoppedAfter.value_or(planned));
}

std::int64_t ParticleEmitter::ThrownBy(double time) const {
    time = std::min(time, ThrowingEnd());
    return time < 0 ? 0 : style.burst + static_cast<std::int64_t>(time * style.rate);
}

double ParticleEmitter::BirthOf(std::int64_t index) const {
    // The inverse of ThrownBy: with burst 3 and rate 10, index 3 is born at 0.1. A rate of 0 is
    // never divided by, as indices then stay below the burst.
    return index < style.burst ? 0 : static_cast<double>(index - style.burst + 1) / style.rate;
}

void ParticleEmitter::NoteOrigins(std::int64_t first, std::int64_t end) {
    // Room for as many as can be alive at once, 14 for burst 3, rate 10 and lifetime 1, so a slot
    // is reused only after its particle has died.
    origins.resize(static_cast<std::size_t>(style.burst + std::ceil(style.rate * style.lifetime.max) + 1));
    // Particles noted earlier keep their origin; those thrown since the last call all get the
    // present position.
    for (std::int64_t index = std::max(first, originsEnd); index < end; ++index)
        origins[index % origins.size()] = Object().Position();
    originsEnd = end;
}

std::optional<ParticleEmitter::Particle> ParticleEmitter::ParticleAt(std::int64_t index, float age) const {
    // Seeded by index, so each call repeats the same draws. Their order matters: a draw added or
    // moved changes all that follow it.
    Random random(Random(seed + index).Next());
    const auto draw = [&random](Between range) { return random.Range(range.min, range.max); };
    const float lifetime = draw(style.lifetime);
    if (age >= lifetime)
        return std::nullopt;
    const float life = age / lifetime;

    const float heading = glm::radians(draw(style.heading));
    const float tilt = glm::radians(draw(style.tilt));
    const Vector3 localDirection(Vector2(std::cos(heading), std::sin(heading)) * std::cos(tilt),
                                 std::sin(tilt));
    const glm::mat3 axes(Object().WorldMatrix());
    const float scale = glm::length(axes[0]);
    // Not normalised, so the object's scale also stretches the start radius and the speed.
    const Vector3 direction = axes * localDirection;
    const Vector3 origin = style.leavesBehind ? origins[index % origins.size()] : Object().Position();
    // The square root spreads the starts evenly over a disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    const Vector3 start = origin + direction * style.radius * std::sqrt(draw({0, 1}));
    const Vector3 velocity = direction * draw(style.speed);
    const Vector3 pull(0, -style.gravity * scale, 0);
    const Flight flight(style.drag, age);

    const Color color = style.color + (style.endColor.value_or(style.color) - style.color) * life;
    const float startAngle = draw(style.angle);
    // The draws inside these braces run in the order written, as the language guarantees for a
    // braced list.
    return Particle{.sprite = style.sprites[random.Below(static_cast<std::uint32_t>(style.sprites.size()))],
                    .position = start + velocity * flight.coasted + pull * flight.fallen,
                    .velocity = velocity * flight.speedLeft + pull * flight.coasted,
                    .size = draw(style.size) * style.sizeOverLife.At(life) * scale,
                    .angle = startAngle + draw(style.spin) * age,
                    .color = color.WithAlpha(color.a * style.alphaOverLife.At(life))};
}

} // namespace cog
