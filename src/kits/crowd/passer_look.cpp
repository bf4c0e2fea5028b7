/*
 * Sends a pedestrian back once a wait runs out with it unseen. Renderer events keep the visible
 * flag, and both waits end in `TryDel`, which decides.
 */
#include "kits/crowd/passer_look.h"

#include "engine/mesh/mesh_renderer.h"
#include "kits/crowd/passer.h"

namespace cog {

void Passer_look::OnWake() {
    passer = Object().GetInParents<Passer>();
    auto& renderer = Object().Get<MeshRenderer>();
    renderer.onBecameVisible.Add(*this, [this] { isVisible = true; });
    renderer.onBecameInvisible.Add(*this, [this] { OnLeftView(); });
}

void Passer_look::OnEnable() {
    Reset();
    mySequence = tween::After(*this, SEC_FOR_DEL, [this] {
        isCanDel = true;
        TryDel();
    });
}

void Passer_look::Reset() {
    isVisible = isCanDel = false;
    mySequence.Kill();
}

void Passer_look::OnLeftView() {
    isVisible = false;
    // A running wait is kept, so leaving the view 9 seconds after the spawn ends the pedestrian at
    // 10.
    if (!mySequence.IsPlaying())
        mySequence = tween::After(*this, SEC_FOR_DEL, [this] { TryDel(); });
}

void Passer_look::TryDel() {
    if (!isCanDel || isVisible)
        return;
    mySequence.Kill();
    passer->Dispose();
}

} // namespace cog
