#pragma once

#include "engine/graphics/world_renderer.h"
#include "engine/particles/particle_style.h"

namespace cog {

/// Throws sprites that face the camera, on scaled time. Nothing is simulated: a particle's place follows
/// from its age and its own random numbers, and is worked out only for a picture.
class ParticleEmitter : public WorldRenderer {
public:
    /// One particle as it is now, in the world.
    struct Particle {
        Sprite sprite;
        Vector3 position;
        Vector3 velocity;
        float size;
        float angle;
        Color color;
    };

    explicit ParticleEmitter(ParticleStyle style = {});

    /// Starts afresh. It plays only while running, and disabling it clears it.
    void Play();
    /// Throws no more; what is in the air lives on.
    void Stop();
    /// Stops, and removes what is in the air.
    void Clear();
    /// Whether it is throwing, or any particle may still be alive.
    bool IsPlaying() const;

    /// The living particles, oldest first. Valid until the next call on any emitter.
    std::span<const Particle> Particles();

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawList& list, const WorldView& view) override;

    ParticleStyle style;
    bool playsOnEnable = false;

private:
    /// Seconds since the first throw.
    double Clock() const;
    double ThrowingEnd() const;
    /// How many particles are thrown up to and including `time`.
    std::int64_t ThrownBy(double time) const;
    double BirthOf(std::int64_t index) const;
    void NoteOrigins(std::int64_t first, std::int64_t end);
    std::optional<Particle> ParticleAt(std::int64_t index, float age) const;

    std::optional<double> playedAt;
    std::optional<double> stoppedAfter;
    std::uint64_t seed = 0;
    /// For `leavesBehind`: a ring of where the emitter stood when each particle was first drawn.
    std::vector<Vector3> origins;
    std::int64_t originsEnd = 0;
};

} // namespace cog
