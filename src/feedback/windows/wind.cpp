/*
 * Ties a window's opening and closing to pushing and popping its scene state, which Init has to
 * find first. Both hooks run between the push and the pop, and a repeated open or close does
 * nothing.
 */
#include "feedback/windows/wind.h"

namespace cog {

void WindBase::Init() {
    sceneStateTHIS = &Object().GetInChildren<SceneState>();
}

void WindBase::DoOpenWind() {
    if (IsOpenWind())
        return;
    // IsOpenWind is also false without a state, so a window that never went through Init gets this
    // far.
    if (!sceneStateTHIS)
        throw std::logic_error(Describe() + " is not registered with a window service");
    sceneStateManager->Push(*sceneStateTHIS);
    OnOpenWind();
}

void WindBase::DoCloseWind() {
    if (!IsOpenWind())
        return;
    OnCloseWind();
    sceneStateManager->Pop(*sceneStateTHIS);
}

} // namespace cog
