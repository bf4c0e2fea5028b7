#pragma once

namespace cog {

/// The points of a frame at which the engine's systems do their work, in order. Components' own steps come
/// between them: start after `Input`, a physics step before each `Physics`, frame before `Tasks`, late
/// before `Layout`. `Picture` comes only when the frame is drawn.
enum class Stage { Input, Physics, Tasks, Tweens, Layout, Picture };

/// A part of the engine that lives as long as the engine does, such as the tween runner or a physics world.
/// `Engine::Get` makes it on first use, so a game pays only for the systems it touches.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void OnStage(Stage) {}
    /// Objects have been destroyed: references to them are false, and their memory is about to be freed.
    virtual void OnObjectsExpired() {}
};

} // namespace cog
