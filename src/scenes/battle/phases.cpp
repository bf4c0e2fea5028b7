/*
 * Makes one object that carries the phase manager and the timer, and below it a child for each of
 * the six phases, named after its component.
 */
#include "scenes/battle/phases.h"

#include "match/phases/hod_battle.h"
#include "match/phases/hod_build.h"
#include "match/phases/hod_loading.h"
#include "match/phases/hod_result.h"
#include "match/phases/hod_tutorial.h"
#include "match/timer/time_mm.h"
#include "scenes/battle/tutorial_hints.h"

namespace cog {

void AddPhases(SceneObject& scene) {
    SceneObject& phases = scene.AddChild("Phases");
    phases.Add<HodManager>();
    phases.Add<TimeMM>();
    phases.AddChild("Hod_Loading").Add<Hod_Loading>();
    // Object() leads back from the component to its child, so the script is built below the
    // tutorial phase.
    phases.AddChild("Hod_Tutorial").Add<Hod_Tutorial>().Object().AddChild("Script", TutorialScript);
    phases.AddChild("Hod_Build").Add<Hod_Build>();
    phases.AddChild("Hod_Battle").Add<Hod_Battle>();
    phases.AddChild("Hod_Win").Add<Hod_Win>();
    phases.AddChild("Hod_Lost").Add<Hod_Lost>();
}

} // namespace cog
