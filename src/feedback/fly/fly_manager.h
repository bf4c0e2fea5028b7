#pragma once

#include "feedback/common/element_pools.h"
#include "feedback/common/held_state.h"
#include "feedback/fly/fly_script.h"

namespace cog {

/// Makes icons and texts fly over a scene.
template <class Kind, class Target>
class IFlyService {
public:
    using Script = BasicFlyScript<Kind, Target>;

    virtual ~IFlyService() = default;

    /// A new script without steps, which the service keeps until it is destroyed.
    virtual std::shared_ptr<Script> CreateFly(Kind typeUIFly) = 0;
    /// Cancels a script that the service keeps, and lets go of it.
    virtual void DestroyFly(Script& flyScript) = 0;
    virtual SceneObject& Get_target(Target typeUIFly_target) const = 0;
};

/// A place to fly to, on a screen canvas.
template <class Target>
struct FlyAnchor {
    Target typeUIFly_target{};
    SceneObject* transform_target = nullptr;
};

/// Pools copies of the elements below it, and holds its state on top while any of them is out.
template <class Kind, class Target>
class FlyService : public AbstractService<IFlyService<Kind, Target>>, public IFlyService<Kind, Target> {
public:
    using Script = BasicFlyScript<Kind, Target>;

    void OnWake() override;

    std::shared_ptr<Script> CreateFly(Kind typeUIFly) override;
    void DestroyFly(Script& flyScript) override;
    SceneObject& Get_target(Target typeUIFly_target) const override {
        return *Dictionary_TypeTarget_TFM.At(typeUIFly_target);
    }

    /// For the scripts: hands an element out at a pixel, and takes its object back.
    IFlyer<Kind>& Get_IFlyElem(Kind typeUIFly, Vector2 from_posPixel);
    void Put_GOB(SceneObject& object);

    std::vector<FlyAnchor<Target>> listFlyTarget;

private:
    ElementPools<Kind, IFlyer<Kind>> pools{this};
    std::vector<IFlyer<Kind>*> listActiv;
    std::vector<std::shared_ptr<Script>> listFlyScript;
    KindMap<Target, SceneObject*> Dictionary_TypeTarget_TFM;
    HeldState sceneStateFly{this};
};

using IUIFlyManager = IFlyService<TypeUIFly, TypeUIFly_target>;
using UIFlyManager = FlyService<TypeUIFly, TypeUIFly_target>;
using FlyTarget = FlyAnchor<TypeUIFly_target>;

using IUIFlyMetaManager = IFlyService<TypeUIFlyMeta, TypeUIFlyMeta_target>;
using UIFlyMetaManager = FlyService<TypeUIFlyMeta, TypeUIFlyMeta_target>;
using FlyMetaTarget = FlyAnchor<TypeUIFlyMeta_target>;

} // namespace cog
