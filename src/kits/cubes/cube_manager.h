#pragma once

#include "engine/mesh/material.h"
#include "kits/effects/fire.h"
#include "kits/registries/figur_manager.h"

namespace cog {

/// What a scene marks its objects with for the cubes.
namespace cubes {
inline constexpr const char* cubeTag = "Cube";
inline constexpr const char* figurTag = "Figur";
/// The only layer to which a cube reacts; cubes and figures lie on it.
inline constexpr int gameElementLayer = 6;
} // namespace cubes

/// The looks of the levels.
struct CubeConfig {
    /// By level, so there are as many levels as materials.
    MaterialList LevelMaterialS;
};

/// A levelled cube, from a pool or placed in the scene.
class AbstractCube : public Pooled<AbstractCube> {
public:
    /// Grows from half its size in `dur` seconds.
    virtual void ShowSize(float dur) = 0;
    /// Sits on `parent`, out of play, until it is thrown.
    virtual void InHold(SceneObject& parent) = 0;
    /// Is thrown along its forward axis.
    virtual void GoForward() = 0;
    /// Hops towards the nearest figure of its level, else the nearest such cube, else the origin.
    virtual void Jump() = 0;
    virtual void SetLevelCube(int newLevelCube) = 0;

    /// False for one that the scene placed, which is destroyed instead of returned.
    bool isCubeFromFabrika = true;
    /// Whether it merges, and draws other cubes to it.
    bool isCubePlay = true;
    int levelCube = 0;
};

/// Fills the pool of cubes.
class CubeFactory : public PoolInstaller<AbstractCube::Factory, 100> {
public:
    Template& PrefabCube = prefab;
};

/// A thrown cube has come to rest far from the origin.
struct IOnCubeStopFar : Hook<IOnCubeStopFar> {};

/// Makes cubes and applies the rules of merging. A cube that is not live is ignored.
class ICubeManager {
public:
    virtual ~ICubeManager() = default;

    virtual const CubeConfig& cubeConfig() const = 0;
    /// It is not yet placed.
    virtual AbstractCube& Creat(int levelCube) = 0;
    virtual void Del(AbstractCube& cube) = 0;
    /// Settles a contact: equal cubes merge, and a figure of the cube's level is destroyed along with it.
    virtual void CubeToGameElement(AbstractCube& cube, SceneObject& GameElement) = 0;
    /// Where the nearest other playing cube of its level is; the origin when none is less than 10 units away.
    virtual Vector3 FindByFriendCube(const AbstractCube& cube) const = 0;
    /// Replaces it by a hopping cube of the next level.
    virtual void NextLevelCube(AbstractCube& cube) = 0;
    /// A thrown cube has come to rest.
    virtual void CubeStop(AbstractCube& cube) = 0;

    ObserverList<IOnCubeStopFar> OnCubeStopFar;
};

/// Keeps the live cubes, among them those that it finds in the scene when it starts.
class CubeManager : public AbstractService<ICubeManager>, public ICubeManager {
public:
    static constexpr float DIS_STOP_FAR = 6;

    const CubeConfig& cubeConfig() const override { return _cubeConfig; }
    AbstractCube& Creat(int levelCube) override;
    void Del(AbstractCube& cube) override { ListCube.Delete(cube); }
    void CubeToGameElement(AbstractCube& cube, SceneObject& GameElement) override;
    Vector3 FindByFriendCube(const AbstractCube& cube) const override;
    void NextLevelCube(AbstractCube& cube) override;
    void CubeStop(AbstractCube& cube) override;

    void OnStart() override;

    CubeConfig _cubeConfig;
    LiveSet<AbstractCube> ListCube;

private:
    /// After the highest comes 0.
    int LevelAfter(int level) const;
    void TryMerge(AbstractCube& cube, AbstractCube& other);
    void TryDestroy(AbstractCube& cube, IFigur& figur);

    Injected<AbstractCube::Factory> cubeFactory{this};
    Injected<IFigurManager> figurManager{this};
    Injected<IFireBoomManager> fireBoomManager{this};
};

} // namespace cog
