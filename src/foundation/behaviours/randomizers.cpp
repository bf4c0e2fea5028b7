/*
 * Varies objects once at their first frame; all but `GOBRandom` then destroy their own component,
 * even when no option was chosen.
 */
#include "foundation/behaviours/randomizers.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/helpers/rand.h"

namespace cog {

void RandomScale::OnStart() {
    if (isStoronRavni)
        Object().SetLocalScale(Rand::Float(randMinMax.x, randMinMax.y));
    DestroyComponent();
}

void RandomRot::OnStart() {
    // The turns are applied one after another, x, y, then z, each to the result of the one before,
    // so their order affects the final pose.
    if (rotX)
        RotateBy(Object(), {Rand::Float(360), 0, 0}, space);
    if (rotY)
        RotateBy(Object(), {0, Rand::Float(360), 0}, space);
    if (rotZ)
        RotateBy(Object(), {0, 0, Rand::Float(360)}, space);
    DestroyComponent();
}

void RandomSpritFlip::OnStart() {
    auto& renderer = Object().GetInChildren<SpriteRenderer>();
    if (isX)
        renderer.flipX = Rand::Bool(50);
    if (isY)
        renderer.flipY = Rand::Bool(50);
    DestroyComponent();
}

void GOBRandom::OnStart() {
    if (isAllChild)
        GOBs.assign(Object().Children().begin(), Object().Children().end());
    if (GOBs.empty())
        return;
    // All are hidden first, so a failed draw below leaves none showing.
    for (SceneObject* candidate : GOBs)
        candidate->SetActive(false);
    if (Rand::Bool01(procentShow_0_1))
        Rand::Arr(GOBs)->SetActive(true);
}

} // namespace cog
