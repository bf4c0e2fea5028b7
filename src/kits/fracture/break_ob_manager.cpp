/*
 * Breaks objects at once or over several frames. Both ways cut a Fracture box by box and spawn a
 * pooled fragment for each box that holds a vertex; the object is then destroyed, or may be left
 * the rest of its mesh after a partial break. A lazy break parks its fragments and spreads the
 * cutting as WorkScore dictates. Its handle carries two flags, isAllMeshRedy set by the cutting
 * task and isLazyActiv cleared by the caller, and whichever changes last lets
 * BreakObjectPoint_Lazy_END apply the result. A break is under way while its handle is in
 * handlesLazy.
 */
#include "kits/fracture/break_ob_manager.h"

#include "engine/tasks/waits.h"

namespace cog {
namespace {

/// Scores the work that a lazy break has done in this frame.
class WorkScore {
public:
    void Add(bool madeFragment) { BallWait += madeFragment ? 5 : 1; }

    /// Whether the break is to wait for the next frame, where the score starts afresh.
    bool TakeRest(const HandleLazyBreakOb& handle) {
        // Four fragments score 20 and the work goes on; a fifth, or one empty box, passes the
        // limit and ends this frame's share. Once the caller has finished the break, the score no
        // longer matters and the remaining boxes are cut without a pause.
        if (BallWait < 21 || !handle.isLazyActiv)
            return false;
        BallWait = 0;
        return true;
    }

private:
    int BallWait = 0;
};

void KeepRemainder(SceneObject& object, const ParamMeshBreakOb& remainder) {
    remainder.WriteTo(object.Get<MeshHolder>().OwnMesh());
    // The back wall is part of the mesh now, and a later break must not double it.
    auto& target = object.Get<BreakObTarget>();
    target.typeBackWallOskol = target.typeBackWallStand = TypeBackWall::not_;
}

} // namespace

void HandleLazyBreakOb::Init(IBreakObTarget& target, SceneObject& object) {
    *this = {.isLazyActiv = true, .breakObTarget = {&target, dynamic_cast<Tracked*>(&target)}, .GOB = object};
}

void BreakObManager::BreakObject(SceneObject& GOB, Vector3 posMirBoom) {
    const auto* target = GOB.Find<IBreakObTarget>();
    if (target && target->TYPE_BREAK_OB() == TypeBreakOb::all)
        BreakObject(*target, GOB);
    else if (target && target->TYPE_BREAK_OB() == TypeBreakOb::part)
        BreakObjectPoint(*target, GOB, posMirBoom);
}

LazyBreak BreakObManager::BreakObject_LazyStart(SceneObject& GOB, Vector3 posMirBoom) {
    auto* target = GOB.Find<IBreakObTarget>();
    if (!target)
        return nullptr;
    const auto handle = std::make_shared<HandleLazyBreakOb>();
    handle->Init(*target, GOB);
    handlesLazy.push_back(handle);
    if (target->TYPE_BREAK_OB() == TypeBreakOb::all)
        Run(BreakObject_Lazy(handle, Fracture::Whole(*target, GOB)));
    else if (target->TYPE_BREAK_OB() == TypeBreakOb::part)
        Run(BreakObjectPoint_Lazy(handle, Fracture::AroundPoint(*target, GOB, posMirBoom, Shape())));
    return handle;
}

void BreakObManager::BreakObject_LazyFinish(const LazyBreak& handle) {
    if (!IsUnderWay(handle))
        return;
    // This also stops the cutting task from resting: if meshes are still missing, the task cuts
    // all the rest when it resumes and ends the break itself.
    handle->isLazyActiv = false;
    BreakObjectPoint_Lazy_END(handle);
}

void BreakObManager::BreakObjectPoint(const IBreakObTarget& target, SceneObject& GOB, Vector3 posMirBoom) {
    Fracture fracture = Fracture::AroundPoint(target, GOB, posMirBoom, Shape());
    // The fragments come first, because Remainder works from the vertices that these cuts record.
    ShowFragments(fracture);
    if (target.IS_NEED_DEL_OB()) {
        GOB.Destroy();
    } else if (const auto remainder = fracture.Remainder()) {
        KeepRemainder(GOB, *remainder);
        OnRemainderKept(GOB);
    }
}

void BreakObManager::BreakObject(const IBreakObTarget& target, SceneObject& GOB) {
    Fracture fracture = Fracture::Whole(target, GOB);
    ShowFragments(fracture);
    if (target.IS_NEED_DEL_OB())
        GOB.Destroy();
}

// Handle and fracture are taken by value, so the task keeps them alive across its waits.
Task BreakObManager::BreakObjectPoint_Lazy(LazyBreak handle, Fracture fracture) {
    WorkScore score;
    for (const Bounds& box : fracture.Boxes()) {
        score.Add(ParkFragment(*handle, fracture, box));
        if (score.TakeRest(*handle))
            co_await NextFrame();
    }
    if (handle->breakObTarget && !handle->breakObTarget->IS_NEED_DEL_OB()) {
        if (auto remainder = fracture.Remainder()) {
            handle->paramMeshBreakOb_stand = std::move(*remainder);
            handle->isMeshStand = true;
        }
    }
    handle->isAllMeshRedy = true;
    BreakObjectPoint_Lazy_END(handle);
}

Task BreakObManager::BreakObject_Lazy(LazyBreak handle, Fracture fracture) {
    WorkScore score;
    for (const Bounds& cell : fracture.Boxes()) {
        const bool madeFragment = ParkFragment(*handle, fracture, cell);
        score.Add(madeFragment);
        // Empty cells add to the score, but a rest is taken only after a cell that made a
        // fragment.
        if (madeFragment && score.TakeRest(*handle))
            co_await NextFrame();
    }
    handle->isAllMeshRedy = true;
    BreakObjectPoint_Lazy_END(handle);
}

void BreakObManager::BreakObjectPoint_Lazy_END(const LazyBreak& handle) {
    if (!IsUnderWay(handle) || !handle->isAllMeshRedy || handle->isLazyActiv)
        return;
    // Leaving the list first makes the break take effect once: a repeated finish finds it no
    // longer under way.
    std::erase(handlesLazy, handle);
    for (AbstractBreakOb* fragment : handle->ListBreakOb.Items())
        fragment->LazyFinish_ShowOnScane();
    // Something else may have destroyed the object while the break was being prepared.
    if (!handle->breakObTarget)
        return;
    // A kept object without a stored remainder, as after a whole break or a blast that met no
    // vertex, retains its mesh.
    if (handle->breakObTarget->IS_NEED_DEL_OB())
        handle->GOB->Destroy();
    else if (handle->isMeshStand)
        KeepRemainder(*handle->GOB, handle->paramMeshBreakOb_stand);
}

AbstractBreakOb* BreakObManager::SpawnFragment(Fracture& fracture, const Bounds& box) {
    auto param = fracture.CreatBox(box);
    return param ? &ListActivBreakOb.Add(breakObFactory->Create(std::move(*param))) : nullptr;
}

void BreakObManager::ShowFragments(Fracture& fracture) {
    for (const Bounds& box : fracture.Boxes())
        if (AbstractBreakOb* fragment = SpawnFragment(fracture, box))
            fragment->ShowOnScane();
}

bool BreakObManager::ParkFragment(HandleLazyBreakOb& handle, Fracture& fracture, const Bounds& box) {
    AbstractBreakOb* fragment = SpawnFragment(fracture, box);
    if (fragment)
        handle.ListBreakOb.Add(*fragment).LazyStart();
    return fragment != nullptr;
}

// Compares handles by identity. A null handle is not found, since only created ones are listed.
bool BreakObManager::IsUnderWay(const LazyBreak& handle) const {
    return std::ranges::find(handlesLazy, handle) != handlesLazy.end();
}

void BreakObManager_ZY::OnRemainderKept(SceneObject& GOB) {
    // Reached only when the object is kept and the blast took at least one vertex; a miss changes
    // neither collider nor layer.
    GOB.Get<Collider3D>().isTrigger = false;
    GOB.layer = brokenLayer;
}

} // namespace cog
