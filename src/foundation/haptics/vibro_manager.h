#pragma once

#include "engine/runtime/haptics.h"
#include "foundation/base/abstract_service.h"

namespace cog {

/// Vibrates the device, where it can.
class IVibroManager {
public:
    virtual ~IVibroManager() = default;

    virtual void Vibro(HapticPreset preset) = 0;
};

/// Holds the vibration motor open while it is enabled.
class VibroManager : public AbstractService<IVibroManager>, public IVibroManager {
public:
    void Vibro(HapticPreset preset) override;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cog
