/*
 * Plays the cube game in a booted scene: cubes are thrown along z, merge with their equals,
 * destroy figures of their level or come to rest. The cube manager makes and merges cubes, the
 * figure manager keeps count of the targets, and both report to a listener that joins the events
 * into one string. Tests compare that string as a whole, so it checks the order of events and the
 * absence of further ones.
 */
#include "kits/cubes/cube.h"
#include "kits/cubes/figur.h"
#include "kits/fire_kit_test.h"
#include "kits/registries/enemy_manager.h"

namespace cog {
namespace {

using testing::ElementsAre;

/// Writes down what the services report.
struct Listener : AbstractBehaviour,
                  IOnCubeStopFar,
                  IOnChangeCountFigur,
                  IOnAllFigursDie,
                  IOnChangeCountEnemy,
                  IOnAllEnemysDie {
    void Do(IOnCubeStopFar::Tag) override { heard += "far "; }
    // Written just like the enemy count below, so a test that needs to tell them apart should
    // observe one of the two.
    void Do(IOnChangeCountFigur::Tag, int count) override { heard += fmt::format("{} ", count); }
    void Do(IOnAllFigursDie::Tag) override { heard += "cleared "; }
    void Do(IOnChangeCountEnemy::Tag, int count) override { heard += fmt::format("{} ", count); }
    void Do(IOnAllEnemysDie::Tag) override { heard += "won "; }
    std::string heard;
};

// What cubes and figures have in common; the tag tells them apart.
void GameElement(SceneObject& object, const char* tag) {
    object.tag = tag;
    object.layer = cubes::gameElementLayer;
    AddMesh(object, primitives::Box());
    object.Add<BoxCollider3D>();
}

void CubeRecipe(SceneObject& object) {
    GameElement(object, cubes::cubeTag);
    object.Add<Body3D>();
    object.AddChild("Trail").Add<TrailRenderer>();
    object.Add<Cube>().physMaterial_Ice.friction = 0;
}

/// Four levels; the scene holds one cube of level 1.
class CubeTest : public FireKitTest {
protected:
    CubeTest() {
        BootKit([this](SceneObject& scene) {
            AddFireBursts(scene);
            AddGround(scene);
            figures = &scene.Add<FigurManager>();
            manager = &scene.Add<CubeManager>();
            // The index is the level, so a cube of level 2 wears looks[2].
            manager->_cubeConfig.LevelMaterialS = looks;
            scene.AddChild("Cubes").Add<CubeFactory>().PrefabCube = {"Cube", CubeRecipe};
            placed = scene.AddChild("Placed", CubeRecipe).Get<Cube>();
            placed->levelCube = 1;
            // In the path of a cube thrown at x = 20, and out of the way of the other tests'
            // throws.
            placed->Object().SetLocalPosition({20, 0.5f, 5});
            listener = &scene.Add<Listener>();
        });
        listener->Observe(manager->OnCubeStopFar);
        listener->Observe(figures->OnChangeCountFigur);
        listener->Observe(figures->OnAllFigursDie);
    }

    // Puts a cube straight into play, without being held or thrown.
    AbstractCube& CubeAt(int level, Vector3 position) {
        AbstractCube& cube = manager->Creat(level);
        cube.Object().SetPosition(position);
        return cube;
    }

    /// Along z, over the ground.
    AbstractCube& Throw(int level, float x) {
        SceneObject& holder = engine->Scene().AddChild("Holder");
        holder.SetLocalPosition({x, 0.5f, 0});
        AbstractCube& cube = manager->Creat(level);
        // A throw starts from the hand: the cube is held for a few frames and then let go.
        cube.InHold(holder);
        RunFrames(3);
        cube.GoForward();
        return cube;
    }

    Figur& FigurAt(int level, Vector3 position) {
        const auto recipe = [=](SceneObject& object) {
            GameElement(object, cubes::figurTag);
            object.SetLocalPosition(position);
            auto& figur = object.Add<Figur>();
            // Set within the recipe, so level and renderer belong to the figure from its creation.
            figur.levelFigur = level;
            figur._renderer = &object.Get<MeshRenderer>();
        };
        return engine->Scene().AddChild("Figur", recipe).Get<Figur>();
    }

    static SharedMaterial LookOf(const Component& element) {
        return element.Object().Get<MeshRenderer>().Materials().at(0);
    }
    static bool HasTrail(const AbstractCube& cube) { return cube.Object().FindInChildren<TrailRenderer>(); }

    const MaterialList looks{MakeMaterial(), MakeMaterial(), MakeMaterial(), MakeMaterial()};
    CubeManager* manager = nullptr;
    FigurManager* figures = nullptr;
    // A Ref turns false once its cube is destroyed, which a plain pointer could not show.
    Ref<Cube> placed;
    Listener* listener = nullptr;
};

TEST_F(CubeTest, AThrownCubeMergesWithItsEqualIntoOneThatHops) {
    EXPECT_TRUE(HasTrail(Throw(1, 20)));
    RunSeconds(0.5f);
    EXPECT_FALSE(placed);
    ASSERT_EQ(manager->ListCube.Count(), 1);
    const AbstractCube& merged = *manager->ListCube.Items().front();
    EXPECT_EQ(merged.levelCube, 2);
    EXPECT_EQ(LookOf(merged), looks[2]);
    // A cube at rest has its centre at 0.5, so this height shows that the new one is hopping.
    EXPECT_GT(merged.Object().Position().y, 1.5f);
    EXPECT_FALSE(HasTrail(merged));
    EXPECT_THAT(Bursts(), ElementsAre(IsAt({20, 0.5f, 4.6f}, 0.4f)));
    // Time to land and settle. It lies some 20 units out, yet neither the throw that merged nor
    // the hop is reported as a stop.
    RunSeconds(6);
    EXPECT_EQ(listener->heard, "");
}

TEST_F(CubeTest, OnlyPlayingCubesOfOneLevelAboveZeroMerge) {
    // Otherwise the cube of the scene would turn up among the levels left over.
    manager->Del(*placed);
    const struct {
        int first, second;
        bool isHeld;
        // The levels in the list afterwards. Two of level 3, the last of the four, give one of
        // level 0, and two of level 0 stay as they are.
        std::vector<int> left;
    } cases[] = {{2, 2, false, {3}},
                 {3, 3, false, {0}},
                 {0, 0, false, {0, 0}},
                 {1, 2, false, {1, 2}},
                 {1, 1, true, {1, 1}}};
    for (const auto& [first, second, isHeld, left] : cases) {
        AbstractCube& lower = CubeAt(first, {0, 0.5f, 0});
        if (isHeld)
            lower.InHold(engine->Scene());
        // Dropped from half a unit above the lower cube, so the two are sure to touch.
        CubeAt(second, {0, 2, 0});
        RunSeconds(0.8f);
        std::vector<int> levels;
        for (AbstractCube* cube : manager->ListCube.Items()) {
            levels.push_back(cube->levelCube);
            // Clears the field for the next case.
            manager->Del(*cube);
        }
        EXPECT_EQ(levels, left);
    }
}

TEST_F(CubeTest, ACubeDestroysOnlyAFigureOfItsLevel) {
    const Ref<Figur> same = FigurAt(0, {-10, 0.5f, 9});
    const Ref<Figur> other = FigurAt(2, {10, 0.5f, 9});
    const AbstractCube& blocked = Throw(0, 10);
    const AbstractCube& spent = Throw(0, -10);
    RunSeconds(1);
    // The matching cube is used up with its figure, while the blocked one stays but loses its
    // trail.
    EXPECT_FALSE(same || spent.IsRunning() || HasTrail(blocked));
    EXPECT_EQ(LookOf(*other), looks[2]);
    EXPECT_THAT(Bursts(), ElementsAre(IsAt({-10, 0.5f, 9})));

    RunSeconds(8);
    figures->FigurDie(*other);
    figures->FigurDie(*other);
    // Two figures appear (1 2), the match destroys one (1), the blocked cube stops (far) and the
    // first FigurDie removes the other (0 cleared). The second call for the same figure adds
    // nothing.
    EXPECT_EQ(listener->heard, "1 2 1 far 0 cleared ");
}

TEST_F(CubeTest, ACubeThrownAgainOnItsWayStopsOnce) {
    AbstractCube& cube = Throw(0, 10);
    RunFrames(3);
    // A second throw in mid-flight must not lead to a second report when the cube stops.
    cube.GoForward();
    cube.Object().Get<Body3D>().velocity = Vector3(0);
    RunSeconds(4);
    EXPECT_EQ(listener->heard, "far ");
}

TEST_F(CubeTest, OnlyAStopSixUnitsOutIsFar) {
    manager->CubeStop(CubeAt(0, {0, 0, 5.99f}));
    EXPECT_EQ(listener->heard, "");
    // Exactly 6 from the origin already counts, where 5.99 did not.
    manager->CubeStop(CubeAt(0, {6, 0, 0}));
    EXPECT_EQ(listener->heard, "far ");
}

TEST_F(CubeTest, HopsTowardsAFigureElseAPartnerElseTheOrigin) {
    const auto hop = [this] {
        manager->NextLevelCube(CubeAt(1, {-30, 1, 0}));
        // The merged cube is the newest in the list. It is deleted again, so that it cannot serve
        // as a partner for the next hop.
        AbstractCube& next = *manager->ListCube.Items().back();
        const Vector3 velocity = next.Object().Get<Body3D>().velocity;
        manager->Del(next);
        return velocity;
    };
    // Exactly 10 units away and so out of reach. The next figure has the wrong level and the cube
    // is not in play, which leaves the origin, towards +x.
    FigurAt(2, {-40, 1, 0});
    FigurAt(3, {-30, 1, 2});
    CubeAt(2, {-30, 1, -2}).isCubePlay = false;
    EXPECT_THAT(hop(), IsAt({1, 7, 0}));
    CubeAt(2, {-30, 1, -8});
    // Nearer than the one at 8 units: sqrt(9 + 25) is about 5.8. The hop goes towards +z, and its
    // upward speed stays 7 despite the difference in height.
    CubeAt(2, {-30, 4, 5});
    EXPECT_THAT(hop(), IsAt({0, 7, 1}));
    // 9.99 units is within reach, and a figure wins even over a nearer partner.
    FigurAt(2, {-39.99f, 1, 0});
    EXPECT_THAT(hop(), IsAt({-1, 7, 0}));
}

TEST_F(CubeTest, AFigureThatIsDestroyedByOtherMeansIsForgotten) {
    // Bypasses FigurDie, so the manager has to notice the loss by itself. With no figure left the
    // search gives the zero vector.
    FigurAt(1, {1, 5, 0}).Object().Destroy();
    RunFrames();
    EXPECT_EQ(figures->GetCountFigur(), 0);
    EXPECT_THAT(figures->FindByFigur({0, 5, 0}, 1), IsAt({0, 0, 0}));
}

TEST_F(CubeTest, EnemiesAreCountedOnceAndStrangersIgnored) {
    struct Enemy : IEnemy {
        void RegistationEnemy() override {}
    } first, second;
    auto& enemies = engine->Scene().Add<EnemyManager>();
    listener->Observe(enemies.OnChangeCountEnemy);
    listener->Observe(enemies.OnAllEnemysDie);
    for (Enemy* enemy : {&first, &first, &second})
        enemies.EnemyAdd(*enemy);
    for (Enemy* enemy : {&first, &first, &second, &second})
        enemies.EnemyDie(*enemy);
    // Adding the first enemy twice announces 1 twice without counting it again. A repeated death
    // is not announced at all.
    EXPECT_EQ(listener->heard, "1 1 2 1 0 won ");
}

} // namespace
} // namespace cog
