/*
 * Turns presets into rumbles of a set strength and length. Play creates the Motor on first use
 * while open, and Close destroys it, so a play after reopening searches for a device again.
 */
#include "platform/haptics/sdl_haptics.h"

#include <SDL.h>

namespace cog {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return {0.4f, 20};
    case HapticPreset::SoftImpact: return {0.25f, 120};
    case HapticPreset::LightImpact: return {0.3f, 40};
    case HapticPreset::MediumImpact: return {0.6f, 80};
    case HapticPreset::HeavyImpact: return {1, 150};
    }
    // A value outside the enum gives a pulse of no strength and no length.
    return {};
}

} // namespace

/// SDL's haptic subsystem, and the device found in it, if any.
class SdlHaptics::Motor {
public:
    Motor() : isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; isStarted && !device && index < SDL_NumHaptics(); ++index) {
            device.reset(SDL_HapticOpen(index));
            // A device that opens but cannot rumble is closed again, which lets the loop try the
            // next one.
            if (device && SDL_HapticRumbleInit(device.get()) != 0)
                device.reset();
        }
    }

    ~Motor() {
        // The member would otherwise be destroyed after this body, when the subsystem has already
        // quit.
        device.reset();
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) {
        if (device)
            SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds);
    }

private:
    bool isStarted;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

SdlHaptics::SdlHaptics() = default;
// Defined here because the unique_ptr needs the complete Motor to delete it.
SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::Play(HapticPreset preset) {
    if (!isOpen)
        return;
    if (!motor)
        motor = std::make_unique<Motor>();
    motor->Play(PulseOf(preset));
}

void SdlHaptics::Close() {
    isOpen = false;
    motor.reset();
}

} // namespace cog
