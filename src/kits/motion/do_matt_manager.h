#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/motion/do_matt.h"

namespace cog {

/// Makes trackers, each of which is ticked until it is disposed of. Initialise one before giving it a target.
class IDoMattManager {
public:
    virtual ~IDoMattManager() = default;

    virtual std::shared_ptr<DoMatt_vector3> Create_DoMatt_vector3() = 0;
    virtual std::shared_ptr<DoMatt_float> Create_DoMatt_float() = 0;
    virtual std::shared_ptr<DoMatt_rot> Create_DoMatt_rot() = 0;
    virtual std::shared_ptr<DoMatt_angle> Create_DoMatt_angle() = 0;
};

/// Ticks the trackers once a frame, whatever the state stack is doing. A callback may create trackers, which
/// join the next pass, and dispose of any, which leave this one at once.
class DoMattManager : public AbstractService<IDoMattManager>, public IDoMattManager {
public:
    std::shared_ptr<DoMatt_vector3> Create_DoMatt_vector3() override { return Create<DoMatt_vector3>(); }
    std::shared_ptr<DoMatt_float> Create_DoMatt_float() override { return Create<DoMatt_float>(); }
    std::shared_ptr<DoMatt_rot> Create_DoMatt_rot() override { return Create<DoMatt_rot>(); }
    std::shared_ptr<DoMatt_angle> Create_DoMatt_angle() override { return Create<DoMatt_angle>(); }

    /// Does nothing to a tracker that is not live here.
    void Remove(DoMatt_tween& tracker);

    void OnFrame() override;

private:
    template <class Tracker>
    std::shared_ptr<Tracker> Create() {
        auto tracker = std::make_shared<Tracker>();
        Add(tracker);
        return tracker;
    }

    void Add(std::shared_ptr<DoMatt_tween> tracker);

    std::vector<std::shared_ptr<DoMatt_tween>> ListDoMatt_tween;
    /// The trackers of the pass under way, which it keeps alive.
    std::vector<std::shared_ptr<DoMatt_tween>> passing;
    bool is_DoMatt_tween = false;
};

} // namespace cog
