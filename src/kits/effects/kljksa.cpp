/*
 * Places, colours and turns a pooled stain, then leaves its return to a timer.
 */
#include "kits/effects/kljksa.h"

#include "engine/mesh/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/rand.h"

namespace cog {

void Kljksa::OnWake() {
    _material = Object().Get<MeshRenderer>().OwnMaterial();
}

void Kljksa::Show(Vector3 pos, Vector3 scale, Vector3 color) {
    SceneObject& stain = Object();
    stain.SetPosition(pos);
    stain.SetLocalScale(scale);
    _material->color = {color.x, color.y, color.z, 0};
    // The random turn comes on the left, so it is about the world's y axis and keeps any tilt.
    stain.SetRotation(glm::normalize(FromEuler({0, Rand::Float(360), 0}) * stain.Rotation()));
    tween::After(ThisUse(), 5, [this] { Dispose(); });
}

} // namespace cog
