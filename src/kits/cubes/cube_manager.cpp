/*
 * Keeps the live cubes and settles what their contacts lead to. A contact either merges two cubes
 * into one of the next level, which hops on towards its like, or destroys a cube together with a
 * figure of its level. Cubes are replaced rather than changed: the old one is deleted, then a new
 * one is created and placed.
 */
#include "kits/cubes/cube_manager.h"

#include "engine/runtime/engine.h"
#include "kits/motion/towards.h"
#include "kits/registries/nearest_point.h"

namespace cog {

void CubeManager::OnStart() {
    for (AbstractCube* cube : Engine::Current().Root().FindAllInChildren<AbstractCube>())
        // One that was made before this start belongs to the pool.
        if (cube->Object().tag == cubes::cubeTag && !cube->pool)
            ListCube.Add(*cube).isCubeFromFabrika = false;
}

AbstractCube& CubeManager::Creat(int levelCube) {
    AbstractCube& cube = cubeFactory->Create();
    cube.SetLevelCube(levelCube);
    return ListCube.Add(cube);
}

void CubeManager::CubeToGameElement(AbstractCube& cube, SceneObject& GameElement) {
    // A contact reported by a cube that has already left the list has no effect.
    if (!ListCube.Contains(cube))
        return;
    if (GameElement.tag == cubes::cubeTag)
        TryMerge(cube, GameElement.Get<AbstractCube>());
    else if (GameElement.tag == cubes::figurTag)
        TryDestroy(cube, GameElement.Get<IFigur>());
}

void CubeManager::TryMerge(AbstractCube& cube, AbstractCube& other) {
    const int level = cube.levelCube;
    // Level 0 never merges, so a cube that has wrapped round past the highest level stays as it
    // is.
    if (!ListCube.Contains(other) || other.levelCube != level || level == 0 || !cube.isCubePlay ||
        !other.isCubePlay)
        return;
    // Both positions are read before the deletions, because a disposed cube is moved to the
    // origin.
    const Vector3 otherPosition = other.Object().Position();
    const Vector3 middle = (cube.Object().Position() + otherPosition) / 2.0f;
    Del(cube);
    Del(other);

    AbstractCube& merged = Creat(LevelAfter(level));
    merged.Object().SetPosition(middle);
    LookAt(merged.Object(), otherPosition);
    merged.Jump();
    fireBoomManager->FireBoom(middle);
}

void CubeManager::TryDestroy(AbstractCube& cube, IFigur& figur) {
    if (figur.LevelFigur() != cube.levelCube)
        return;
    // The position is asked for while the figure still exists.
    fireBoomManager->FireBoom(figur.GetPos());
    Del(cube);
    figurManager->FigurDie(figur);
}

Vector3 CubeManager::FindByFriendCube(const AbstractCube& cube) const {
    NearestPoint nearest(cube.Object().Position());
    for (const AbstractCube* other : ListCube.Items())
        if (other != &cube && other->levelCube == cube.levelCube && other->isCubePlay)
            nearest.Offer(other->Object().Position());
    return nearest.Result();
}

void CubeManager::NextLevelCube(AbstractCube& cube) {
    if (!ListCube.Contains(cube))
        return;
    // Copied first: `Del` resets the cube, and the pool may hand the same object out again as the
    // next one.
    const int level = cube.levelCube;
    const Vector3 position = cube.Object().Position();
    const Quaternion rotation = cube.Object().Rotation();
    Del(cube);

    AbstractCube& next = Creat(LevelAfter(level));
    next.Object().SetPosition(position);
    next.Object().SetRotation(rotation);
    next.Jump();
}

void CubeManager::CubeStop(AbstractCube& cube) {
    // The distance includes height: a stop at (4, 0, 5) is about 6.4 away and counts, one at (3,
    // 0, 5) does not.
    if (ListCube.Contains(cube) && glm::length(cube.Object().Position()) >= DIS_STOP_FAR)
        OnCubeStopFar.Dispatch();
}

int CubeManager::LevelAfter(int level) const {
    // With four materials, 2 leads to 3 and 3 leads back to 0.
    return level + 1 < std::ssize(_cubeConfig.LevelMaterialS) ? level + 1 : 0;
}

} // namespace cog
