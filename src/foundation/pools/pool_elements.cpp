/*
 * Caches the renderers and emitters of pooled copies when they are made, and starts or clears
 * effects as copies are lent and returned.
 */
#include "foundation/pools/pool_elements.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"

namespace cog {

void LinePoolElem::Init() {
    myLineRenderer = &Object().GetInChildren<LineRenderer>();
}

void LinePoolElem::Set_line(Vector3 pos1, Vector3 pos2) {
    myLineRenderer->SetPoint(0, pos1);
    myLineRenderer->SetPoint(1, pos2);
}

void TrailPoolElem::Init() {
    myTrailRenderer = &Object().GetInChildren<TrailRenderer>();
}

void TrailPoolElem::OnHide() {
    // Otherwise the next use would begin with the trail left from this one.
    myTrailRenderer->Clear();
}

void TimePoolElem::OnShow() {
    tween::AfterReal(*this, timeHide, [this] { poolManager->DoHide(Object()); });
}

void PSPoolElem::Init() {
    PS = Object().FindAllInChildren<ParticleEmitter>();
}

void PSPoolElem::OnShow() {
    for (ParticleEmitter* emitter : PS)
        emitter->Play();
    // Starts the countdown; without this call the effect would not give itself back.
    TimePoolElem::OnShow();
}

} // namespace cog
