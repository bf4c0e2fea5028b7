#pragma once

#include "foundation/time_scale/time_scale_manager.h"

namespace cog {

class Text;

/// Multiplies the time scale while it is enabled. It starts disabled.
class TimeScaleDebug : public Component {
public:
    void OnWake() override { SetEnabled(false); }
    void OnEnable() override { timeScaleManager->BeginTimeScale(timeScaleHandle, scale); }
    void OnDisable() override { timeScaleManager->EndTimeScale(timeScaleHandle); }

    float scale = 0.5f;

private:
    Injected<ITimeScaleManager> timeScaleManager{this};
    TimeScaleHandle timeScaleHandle;
};

/// Shows the time scale in the text on its object.
class TimeScaleDebugIndicator : public Component {
public:
    void OnWake() override;
    void OnFrame() override;

private:
    Text* text = nullptr;
};

} // namespace cog
