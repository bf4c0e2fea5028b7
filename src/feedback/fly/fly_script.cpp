/*
 * Records a flight as a list of steps and plays it as a coroutine. The building methods append one
 * step each and return the script, so calls can be chained. The Play methods differ in the
 * starting pixel and in whether the script is destroyed afterwards; all go through Start to
 * FlyAll, which flies countFly copies and then calls back. Each copy borrows an element from the
 * service, runs the steps in order and gives it back.
 */
#include "feedback/fly/fly_script.h"

#include "engine/runtime/engine.h"
#include "engine/tasks/waits.h"
#include "feedback/common/screen_points.h"
#include "feedback/fly/fly_manager.h"

namespace cog {

using Step = TypeFlyScriptStep;

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoShow__mir(Vector3 posMir) -> BasicFlyScript& {
    // The world point becomes a pixel now, when the step is added, so later camera movement does
    // not shift it.
    return DoShow__pixel(MirToPixel(posMir));
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoShow__pixel(Vector2 posPixel) -> BasicFlyScript& {
    return Append({Step::Show, posPixel});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoShowScale__mir(Vector3 posMir, float during) -> BasicFlyScript& {
    return DoShowScale__pixel(MirToPixel(posMir), during);
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoShowScale__pixel(Vector2 posPixel, float during) -> BasicFlyScript& {
    return Append({.typeFlyScriptStep = Step::ShowScale, .posPixel = posPixel, .during = during});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoDelay(float during) -> BasicFlyScript& {
    return Append({.typeFlyScriptStep = Step::Delay, .during = during});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::SetScale(Vector2 scale) -> BasicFlyScript& {
    // The scale travels in the step's position field, as the step has no separate one for it.
    return Append({Step::SetScale, scale});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoFlyVectorUP(float during, float kofHieght) -> BasicFlyScript& {
    // The height is a fraction of the screen, turned into pixels when the step is added: 0.25 of a
    // screen 1920 high is 480.
    return Append(
        {.typeFlyScriptStep = Step::FlyVectorUP, .disMin = ScreenSize().y * kofHieght, .during = during});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoFlyRandom(float during, float kofHieght_min, float kofHieght_max)
    -> BasicFlyScript& {
    const float height = ScreenSize().y;
    return Append({Step::FlyRandom, {}, height * kofHieght_min, height * kofHieght_max, during});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoFlyTarget_pixel(float during, Target typeUIFly_target)
    -> BasicFlyScript& {
    // Reads the target's position once, so the flight does not follow a target that moves later. A
    // target that was never registered throws here, not during play.
    return DoFly_pixel(during, uiFlyManager->Get_target(typeUIFly_target).Position());
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::DoFly_pixel(float during, Vector2 posPixel) -> BasicFlyScript& {
    return Append({.typeFlyScriptStep = Step::FlyTarget, .posPixel = posPixel, .during = during});
}

template <class Kind, class Target>
auto BasicFlyScript<Kind, Target>::Append(FlyScriptStep step) -> BasicFlyScript& {
    list_FlyscriptStep.push_back(step);
    return *this;
}

template <class Kind, class Target>
void BasicFlyScript<Kind, Target>::Play() {
    // The first step's position field is the starting pixel, whatever kind of step it is. Without
    // steps, at() throws.
    Start(list_FlyscriptStep.at(0).posPixel, false);
}

template <class Kind, class Target>
void BasicFlyScript<Kind, Target>::Play_andDestroy() {
    Start(list_FlyscriptStep.at(0).posPixel, true);
}

template <class Kind, class Target>
void BasicFlyScript<Kind, Target>::Play_posMirStart(Vector3 posMirStart) {
    Start(MirToPixel(posMirStart), false);
}

template <class Kind, class Target>
void BasicFlyScript<Kind, Target>::Play_posPixelStart(Vector2 posPixelStart) {
    Start(posPixelStart, false);
}

template <class Kind, class Target>
void BasicFlyScript<Kind, Target>::Start(Vector2 from, bool thenDestroy) {
    // The coroutine receives a shared pointer to its own script, so the script outlives its
    // removal from the service's list during play. This needs a script that is already owned by a
    // shared pointer, as those from CreateFly are.
    uiFlyManager->Run(FlyAll(this->shared_from_this(), from, thenDestroy));
}

template <class Kind, class Target>
Task BasicFlyScript<Kind, Target>::FlyAll(std::shared_ptr<BasicFlyScript> self, Vector2 from,
                                          bool thenDestroy) {
    if (countFly == 1) {
        co_await FlyOne(from);
    } else {
        std::vector<Task> copies;
        for (int i = 0; i < countFly; ++i)
            copies.push_back(FlyOne(from));
        co_await WaitAll(std::move(copies));
    }
    // Runs once per play, after all the copies have landed, and before the script is destroyed.
    callback();
    if (thenDestroy)
        uiFlyManager->DestroyFly(*self);
}

template <class Kind, class Target>
Task BasicFlyScript<Kind, Target>::FlyOne(Vector2 from) {
    iFlyElemACTIV = &uiFlyManager->Get_IFlyElem(typeUIFly, from);
    // The object is kept in a local, because copies that fly together share iFlyElemACTIV and
    // overwrite it.
    SceneObject& flyer = iFlyElemACTIV->GetObject();
    // By index, since a caller may append steps in mid-flight.
    for (std::size_t i = 0; i < list_FlyscriptStep.size(); ++i)
        co_await RunFlyStep(flyer, list_FlyscriptStep[i], cts.Token());
    // Undoes any scaling by the steps before the element goes back, since the pool sets the scale
    // only when it makes a copy.
    flyer.SetLocalScale(1);
    uiFlyManager->Put_GOB(flyer);
    iFlyElemACTIV = nullptr;
}

template class BasicFlyScript<TypeUIFly, TypeUIFly_target>;
template class BasicFlyScript<TypeUIFlyMeta, TypeUIFlyMeta_target>;

} // namespace cog
