#pragma once

namespace cog {

enum class HapticPreset { Selection, SoftImpact, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor. Without one, and while closed, it does nothing.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Open() = 0;
    virtual void Play(HapticPreset preset) = 0;
    virtual void Close() = 0;
};

} // namespace cog
