/*
 * Shows pooled labels over world objects by projecting each target's position to the screen. One
 * list pairs targets with labels: creating adds a pair, deleting removes it, and the frame events
 * drop pairs whose target is gone. The state is held from the first label and released once the
 * list is empty. Labels asked for at a bare point get an anchor object as their target, which
 * moves between a store list and an active list.
 */
#include "feedback/followers/follower_manager.h"

#include "foundation/helpers/list_extensions.h"

namespace cog {

void UIFollowerManager::OnWake() {
    constexpr int firstAnchors = 10;
    _mainCamera = Camera::Main();
    sceneStateFollower.FindUnder(Object());
    for (IFollowerElem* original : Object().FindAllInChildren<IFollowerElem>())
        pools.Register(original->typeUIFollower(), *original);
    for (int i = 0; i < firstAnchors; ++i)
        AddAnchor();
}

void UIFollowerManager::OnEnable() {
    Observe(sceneState->OnUpdate);
    Observe(sceneState->OnLateUpdate);
}

SceneObject& UIFollowerManager::CreateUIFollower(Vector3 posMir, TypeUIFollower typeUIFollower) {
    if (listPoolTransform_store.empty())
        AddAnchor();
    // The store can't be empty here. The pointer is copied to the active list before it is popped,
    // so an anchor in use is in one list only.
    SceneObject& anchor = *listPoolTransform_activ.emplace_back(listPoolTransform_store.back());
    listPoolTransform_store.pop_back();
    anchor.SetPosition(posMir);
    CreateUIFollower(anchor, typeUIFollower);
    return anchor;
}

void UIFollowerManager::CreateUIFollower(SceneObject& target, TypeUIFollower typeUIFollower) {
    sceneStateFollower.Hold();
    // Drops the old pair first, which keeps the list to one label for each target.
    Unpin(&target);
    IFollowerElem& label = pools.Take(typeUIFollower);
    Place(target, label);
    label.GetObject().SetActive(true);
    label.OnShow();
    activ_transformMir_IElem.push_back({target, &label});
}

void UIFollowerManager::DeleteUIFollower(SceneObject& target) {
    // A second delete of the same anchor stops here, so it can't enter the store twice.
    if (!IsExists(target))
        return;
    Unpin(&target);
    if (activ_transformMir_IElem.empty())
        sceneStateFollower.Release();
    // Only lent anchors go back to the store; a target that the caller supplied is not in this
    // list.
    if (std::ranges::count(listPoolTransform_activ, &target) > 0) {
        ListExtensions::RemoveAtOptimized(listPoolTransform_activ, &target);
        listPoolTransform_store.push_back(&target);
    }
}

void UIFollowerManager::UpdatePos(const SceneObject& target) {
    if (IFollowerElem* label = LabelOf(target))
        Place(target, *label);
}

IFollowerElem* UIFollowerManager::LabelOf(const SceneObject& target) const {
    for (const Pinned& pinned : activ_transformMir_IElem)
        if (pinned.target.Get() == &target)
            return pinned.label;
    return nullptr;
}

void UIFollowerManager::Follow() {
    // Nobody can delete the label of a target that is gone.
    Unpin(nullptr);
    if (activ_transformMir_IElem.empty())
        sceneStateFollower.Release();
    if (isUpdatePosAlways)
        for (const auto& [target, label] : activ_transformMir_IElem)
            Place(*target, *label);
}

void UIFollowerManager::Place(const SceneObject& target, IFollowerElem& label) const {
    // The offset is added in world units, before the projection.
    label.GetObject().SetPosition(_mainCamera->WorldToScreen(target.Position() + label.offsetMir()));
}

void UIFollowerManager::Unpin(const SceneObject* target) {
    // The predicate also hands the label back to its pool; `std::erase_if` calls it once for each
    // pair, so no label is returned twice.
    std::erase_if(activ_transformMir_IElem, [&](const Pinned& pinned) {
        if (pinned.target.Get() != target)
            return false;
        pools.Return(pinned.label->typeUIFollower(), *pinned.label);
        return true;
    });
}

void UIFollowerManager::AddAnchor() {
    listPoolTransform_store.push_back(&Object().AddChild("PoolTransform"));
}

} // namespace cog
