/*
 * Moves a cube through being held, thrown, stopped and returned. A throw switches on ice and trail
 * and starts a watch on the velocity; a contact on the game element layer ends the slide and goes
 * to the manager, which decides about merging. Coming to rest ends the watch and is reported as
 * well.
 */
#include "kits/cubes/cube.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/matt.h"
#include "foundation/helpers/rand.h"
#include "kits/motion/towards.h"

namespace cog {

void Cube::OnWake() {
    _rigidbody = &Object().Get<Body3D>();
    _collider = &Object().Get<Collider3D>();
    _meshRenderer = &Object().GetInChildren<MeshRenderer>();
    _trailRenderer = &Object().GetInChildren<TrailRenderer>(Search::All);
    _trailRenderer->Object().SetActive(false);
    _collider->onContact.Add(*this, [this](Collider3D& other) { OnContact(other.Object()); });
}

void Cube::OnSpawned(ObjectPool& from) {
    AbstractCube::OnSpawned(from);
    // Needed on reuse, since `Dispose` took the cube out of play.
    isCubePlay = true;
}

void Cube::SetLevelCube(int newLevelCube) {
    // A new cube has level 0, so asking for 0 first leaves the material it already wears.
    if (newLevelCube == levelCube)
        return;
    _meshRenderer->SetMaterial(cubeManager->cubeConfig().LevelMaterialS.at(newLevelCube));
    levelCube = newLevelCube;
}

void Cube::ShowSize(float dur) {
    tween::Scale(Object(), 1, dur).From(0.5f);
}

void Cube::InHold(SceneObject& parent) {
    _rigidbody->SetKinematic(true);
    Object().SetParent(parent);
    Object().SetLocalPosition(Vector3(0));
    Object().SetLocalRotation({});
    isCubePlay = false;
}

void Cube::GoForward() {
    // Leaves the holder, so that its movements no longer carry the cube along.
    Object().SetParent(Object().SceneRoot());
    SetSliding(true);
    _rigidbody->SetKinematic(false);
    _rigidbody->velocity = Object().Forward() * SPEED_GoForward;
    isCubePlay = true;
    // A cube that is thrown again before it has come to rest still stops only once.
    Unobserve(handle);
    Observe(handle, sceneState->OnUpdate);
}

void Cube::Do(IOnUpdate::Tag, float) {
    if (!AreSame(_rigidbody->velocity, Vector3(0)))
        return;
    // First, since an observer of the stop may throw this cube again.
    Unobserve(handle);
    cubeManager->CubeStop(*this);
}

void Cube::OnContact(SceneObject& other) {
    if (other.layer != cubes::gameElementLayer)
        return;
    SetSliding(false);
    cubeManager->CubeToGameElement(*this, other);
}

void Cube::SetSliding(bool isSliding) {
    _collider->material = isSliding ? physMaterial_Ice : physMaterial_Std;
    // Drops the old trail, so that it is not joined to the next throw.
    _trailRenderer->Clear();
    _trailRenderer->Object().SetActive(isSliding);
}

void Cube::Jump() {
    const Vector3 position = Object().Position();
    Vector3 target = figurManager->FindByFigur(position, levelCube);
    // A zero vector means that no figure was found. The cube search returns zero too if it fails,
    // and the hop then heads for the origin.
    if (AreSame(target, Vector3(0)))
        target = cubeManager->FindByFriendCube(*this);
    // Only the direction counts, not the distance: a target 3 aside and 4 ahead adds (0.6, 7,
    // 0.8).
    _rigidbody->AddVelocity(Normalized(Matt::Vector3_Y(target - position, 0)) + Vector3(0, SPEED_GoJump, 0));
    _rigidbody->angularVelocity = {Rand::Float(-5, 5), Rand::Float(-5, 5), Rand::Float(-5, 5)};
}

void Cube::Dispose() {
    // A held cube is kinematic, and must not come out of the pool that way.
    _rigidbody->SetKinematic(false);
    _rigidbody->velocity = _rigidbody->angularVelocity = Vector3(0);
    Object().SetPosition(Vector3(0));
    Object().SetRotation({});
    SetSliding(false);
    isCubePlay = false;
    if (isCubeFromFabrika)
        return AbstractCube::Dispose();
    // It must not be in the way at the origin for the physics steps that are left of this frame.
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace cog
