#pragma once

#include "engine/graphics/camera.h"
#include "feedback/common/element_pools.h"
#include "feedback/common/held_state.h"
#include "feedback/followers/follower_elem.h"

namespace cog {

/// Pins labels to world objects, one to each at most. Whatever is asked about a target without a label does
/// nothing.
class IUIFollowerManager {
public:
    virtual ~IUIFollowerManager() = default;

    /// Whether every label is placed on every frame, rather than only by `UpdatePos`.
    virtual void SetUpdatePosAlways(bool isUpdatePos) = 0;
    /// Shows a label at a point, on an anchor that is lent until the label is deleted.
    virtual SceneObject& CreateUIFollower(Vector3 posMir, TypeUIFollower typeUIFollower) = 0;
    /// Shows a label on `target`, in place of any that it has.
    virtual void CreateUIFollower(SceneObject& target, TypeUIFollower typeUIFollower) = 0;
    virtual void DeleteUIFollower(SceneObject& target) = 0;
    virtual void UpdatePos(const SceneObject& target) = 0;

    /// Hands the label a float, int, string, sprite or colour.
    void UpdateParam(const SceneObject& target, const auto& value, int indexParam) {
        if (IFollowerElem* label = LabelOf(target))
            label->UpdateParam(value, indexParam);
    }

    Vector2 GetPosPixel(const SceneObject& target) const {
        return IsExists(target) ? Vector2(LabelOf(target)->GetObject().Position()) : Vector2(0);
    }

    bool IsExists(const SceneObject& target) const { return LabelOf(target) != nullptr; }

protected:
    virtual IFollowerElem* LabelOf(const SceneObject& target) const = 0;
};

/// Pools copies of the labels below it, and holds its state while any of them shows.
class UIFollowerManager : public AbstractService<IUIFollowerManager>,
                          public IUIFollowerManager,
                          public IOnUpdate,
                          public IOnLateUpdate {
public:
    void OnWake() override;
    void OnEnable() override;
    void Do(IOnUpdate::Tag, float) override { Follow(); }
    void Do(IOnLateUpdate::Tag, float) override { Follow(); }

    void SetUpdatePosAlways(bool isUpdatePos) override { isUpdatePosAlways = isUpdatePos; }
    SceneObject& CreateUIFollower(Vector3 posMir, TypeUIFollower typeUIFollower) override;
    void CreateUIFollower(SceneObject& target, TypeUIFollower typeUIFollower) override;
    void DeleteUIFollower(SceneObject& target) override;
    void UpdatePos(const SceneObject& target) override;

private:
    struct Pinned {
        Ref<const SceneObject> target;
        IFollowerElem* label;
    };

    IFollowerElem* LabelOf(const SceneObject& target) const override;
    void Follow();
    void Place(const SceneObject& target, IFollowerElem& label) const;
    /// Returns the labels of `target` to their pools; with null, those whose target was destroyed.
    void Unpin(const SceneObject* target);
    void AddAnchor();

    Injected<ISceneState> sceneState{this};
    ElementPools<TypeUIFollower, IFollowerElem> pools{this};
    HeldState sceneStateFollower{this};
    Ref<Camera> _mainCamera;
    std::vector<Pinned> activ_transformMir_IElem;
    bool isUpdatePosAlways = false;
    std::vector<SceneObject*> listPoolTransform_store;
    std::vector<SceneObject*> listPoolTransform_activ;
};

} // namespace cog
