#pragma once

#include "engine/runtime/haptics.h"

#include <memory>

namespace cog {

/// Vibration on the first device that SDL can make rumble. It looks for one at the first play, since the
/// search is slow and most runs never vibrate.
class SdlHaptics : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;

    void Open() override { isOpen = true; }
    void Play(HapticPreset preset) override;
    void Close() override;

private:
    class Motor;

    bool isOpen = false;
    std::unique_ptr<Motor> motor;
};

} // namespace cog
