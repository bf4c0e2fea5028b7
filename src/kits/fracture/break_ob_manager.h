#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/fracture/fracture.h"
#include "kits/pooling/live_set.h"

namespace cog {

/// A break that is prepared over several frames. It takes effect once its meshes are ready and its caller has
/// finished it, in whichever order.
struct HandleLazyBreakOb {
    void Init(IBreakObTarget& target, SceneObject& object);

    bool isLazyActiv = false;
    bool isAllMeshRedy = false;
    Ref<IBreakObTarget> breakObTarget;
    LiveSet<AbstractBreakOb> ListBreakOb;
    /// What is left of the object, when `isMeshStand`.
    ParamMeshBreakOb paramMeshBreakOb_stand;
    bool isMeshStand = false;
    Ref<SceneObject> GOB;
};

using LazyBreak = std::shared_ptr<HandleLazyBreakOb>;

/// Breaks objects that carry an `IBreakObTarget` into fragments, and leaves others alone.
class IBreakObManager {
public:
    virtual ~IBreakObManager() = default;

    virtual void BreakObject(SceneObject& GOB, Vector3 posMirBoom) = 0;
    /// Begins to prepare the fragments, out of sight. Null when the object is not breakable.
    virtual LazyBreak BreakObject_LazyStart(SceneObject& GOB, Vector3 posMirBoom) = 0;
    /// Lets the break take effect: now if it is ready, otherwise in the next frame.
    virtual void BreakObject_LazyFinish(const LazyBreak& handle) = 0;
};

/// The fracture service whose blasts are diamonds. It never returns a fragment to the pool.
class BreakObManager : public AbstractService<IBreakObManager>, public IBreakObManager {
public:
    using TypeBreakOb = cog::TypeBreakOb;
    using TypeBackWall = cog::TypeBackWall;
    using Razrezaem = cog::Razrezaem;

    void BreakObject(SceneObject& GOB, Vector3 posMirBoom) override;
    LazyBreak BreakObject_LazyStart(SceneObject& GOB, Vector3 posMirBoom) override;
    void BreakObject_LazyFinish(const LazyBreak& handle) override;

    LiveSet<AbstractBreakOb> ListActivBreakOb;

protected:
    virtual BlastShape Shape() const { return {}; }
    /// An immediate break has left the object the rest of its mesh.
    virtual void OnRemainderKept(SceneObject&) {}

private:
    void BreakObjectPoint(const IBreakObTarget& target, SceneObject& GOB, Vector3 posMirBoom);
    void BreakObject(const IBreakObTarget& target, SceneObject& GOB);
    Task BreakObjectPoint_Lazy(LazyBreak handle, Fracture fracture);
    Task BreakObject_Lazy(LazyBreak handle, Fracture fracture);
    void BreakObjectPoint_Lazy_END(const LazyBreak& handle);

    /// Null when the box holds no vertex.
    AbstractBreakOb* SpawnFragment(Fracture& fracture, const Bounds& box);
    void ShowFragments(Fracture& fracture);
    /// False when the box holds no vertex.
    bool ParkFragment(HandleLazyBreakOb& handle, Fracture& fracture, const Bounds& box);
    bool IsUnderWay(const LazyBreak& handle) const;

    Injected<AbstractBreakOb::Factory> breakObFactory{this};
    std::vector<LazyBreak> handlesLazy;
};

/// The fracture service whose blasts take a whole slice across x, as when something runs through a wall.
class BreakObManager_ZY : public BreakObManager {
public:
    /// Where an object goes once an immediate break has been through it.
    static constexpr int brokenLayer = 10;

protected:
    BlastShape Shape() const override { return {.countBoxBoom_Y = 20, .countBoxBoom_Z = 20}; }
    void OnRemainderKept(SceneObject& GOB) override;
};

} // namespace cog
