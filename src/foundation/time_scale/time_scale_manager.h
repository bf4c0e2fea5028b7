#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

/// What only the time-scale service does to a handle.
class ITimeScaleHandleInternal {
public:
    virtual void Init(float scale) = 0;
    virtual void Reset() = 0;

protected:
    ~ITimeScaleHandleInternal() = default;
};

/// One holder's request for a factor on the speed of game time.
class TimeScaleHandle final : public Tracked, public ITimeScaleHandleInternal {
public:
    /// Whether it is registered.
    bool IsValid() const { return isValid; }
    float Scale() const { return scale_; }

private:
    void Init(float scale) override;
    void Reset() override;

    bool isValid = false;
    float scale_ = 0;
};

/// Keeps the time scale at the product of the registered handles' scales.
class ITimeScaleManager {
public:
    virtual ~ITimeScaleManager() = default;

    /// A handle begun twice counts twice, until it has been ended twice.
    virtual void BeginTimeScale(TimeScaleHandle& handle, float scale) = 0;
    virtual void EndTimeScale(TimeScaleHandle& handle) = 0;
};

class TimeScaleManager : public AbstractService<ITimeScaleManager>, public ITimeScaleManager {
public:
    void BeginTimeScale(TimeScaleHandle& handle, float scale) override;
    void EndTimeScale(TimeScaleHandle& handle) override;

    void OnWake() override { Recompute(); }

private:
    void Recompute();

    std::vector<Ref<TimeScaleHandle>> handles;
};

} // namespace cog
