/*
 * Shows and hides the sprites that dress the field. `Init` collects them from the parents, so it
 * must run before the other two methods, which work on those lists. Hiding deactivates the objects
 * and keeps the lists, so the props can be shown again.
 */
#include "match/army/props_mm.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/renderer_tweens.h"
#include "foundation/helpers/rand.h"

namespace cog {

namespace {

constexpr float slideLength = 10;
/// By how many seconds a big prop may be early or late.
constexpr float slideSpread = 0.3f;

std::vector<SpriteRenderer*> RenderersBelow(const std::vector<SceneObject*>& parents) {
    std::vector<SpriteRenderer*> renderers;
    for (const SceneObject* parent : parents)
        std::ranges::copy(parent->FindAllInChildren<SpriteRenderer>(), std::back_inserter(renderers));
    return renderers;
}

} // namespace

void PropsMM::Init() {
    spriteRenderers_big = RenderersBelow(parent_Big);
    spriteRenderers_small = RenderersBelow(parent_Small);
    HideProps();
}

void PropsMM::ShowProps(float time) {
    for (SpriteRenderer* prop : spriteRenderers_big) {
        SceneObject& object = prop->Object();
        object.SetActive(true);
        // The present position is taken as the resting place, so one slide must be over before the
        // next starts. A prop at (6, 8, 0) starts from (12, 16, 0), and with a `time` of 1 it
        // takes 0.7 to 1.3 seconds.
        const Vector3 home = object.Position();
        tween::Move(object, home, Rand::Float(time - slideSpread, time + slideSpread))
            .From(home + Normalized(home) * slideLength);
    }
    for (SpriteRenderer* prop : spriteRenderers_small) {
        prop->Object().SetActive(true);
        // The present opacity is the goal, so a half-transparent prop ends half transparent.
        tween::Fade(*prop, prop->color.a, time).From(0.0f);
    }
}

void PropsMM::HideProps() {
    for (const auto* props : {&spriteRenderers_big, &spriteRenderers_small})
        for (SpriteRenderer* prop : *props)
            prop->Object().SetActive(false);
}

} // namespace cog
