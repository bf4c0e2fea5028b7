/*
 * Checks two floors whose uneven patch follows a walker across a wide square: sand with dunes and
 * a sea with waves. The fixture boots either one and keeps its surface and background. Follow
 * moves the patch through a component on a walker, while NewCenter moves it directly. CoveredArea
 * then shows whether patch and frame still fill the square, and queries are held against the
 * vertices of the mesh.
 */
#include "kits/floors/sand_manager.h"
#include "kits/floors/sea_manager.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

class FloorsTest : public KitTest {
protected:
    SandManager& BootSand(int centre = 0) {
        return BootKit([=, this](SceneObject& scene) {
                   auto& sand = scene.Add<SandManager>();
                   sand.CenterWAVE_X = sand.CenterWAVE_Z = centre;
                   AddObjects(scene, sand.GOB_sandMain, sand.GOB_sandBG);
               })
            .Get<SandManager>();
    }

    SeaManager& BootSea() {
        return BootKit([this](SceneObject& scene) {
                   auto& sea = scene.Add<SeaManager>();
                   AddObjects(scene, sea.GOB_seaMain, sea.GOB_seaBG);
               })
            .Get<SeaManager>();
    }

    void AddObjects(SceneObject& scene, SceneObject*& main, SceneObject*& back) {
        main = &scene.AddChild("Floor");
        holder = &main->AddChild("Surface").Add<MeshHolder>();
        back = background = &scene.AddChild("Background");
    }

    template <class Follower>
    void Follow(Vector3 position) {
        SceneObject& walker = engine->Scene().AddChild("Walker");
        walker.SetPosition(position);
        walker.Add<Follower>();
        RunFrames(2);
    }

    const Mesh& Surface() const { return holder->GetMesh(); }

    /// Seen from above, with what faces down counted against it.
    double CoveredArea() const {
        // Half the y of a cross product is the area of a triangle seen from above; a gap lowers
        // the sum and an overlap raises it.
        double area = 0;
        const auto corner = [this](std::size_t i) { return Surface().vertices.at(Surface().triangles[i]); };
        for (std::size_t i = 0; i < Surface().triangles.size(); i += 3)
            area += glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y / 2;
        return area;
    }

    MeshHolder* holder = nullptr;
    SceneObject* background = nullptr;
};

TEST_F(FloorsTest, SandIsAFrameAroundDunesThatCoversTheSquare) {
    BootSand();
    EXPECT_EQ(Surface().vertices.size(), 129u);
    EXPECT_EQ(Surface().triangles.size(), 624u);
    EXPECT_EQ(CoveredArea(), 2000 * 2000);
    EXPECT_THAT(background->Position(), IsAt({0, -3, 0}));
    for (std::size_t slot = 0; slot < 129; ++slot) {
        const Vector3 vertex = Surface().vertices[slot];
        EXPECT_EQ(Surface().uv[slot], Vector2(vertex.x, vertex.z) / 1000.0f);
        // The first twelve slots are the frame, at exactly -3; the other 117 are dunes and must
        // stay above that.
        EXPECT_EQ(vertex.y == -3, slot < 12);
        EXPECT_LE(std::abs(vertex.y), 3);
    }
}

TEST_F(FloorsTest, SandSnapsToCellsWithHalvesGoingToTheEvenOne) {
    SandManager& sand = BootSand();
    // Cells are 20 wide: 10 / 20 = 0.5 goes to 0, while 30 / 20 = 1.5 goes to 2 and so to 40.
    for (const auto& [x, centre] : {std::pair{9.9f, 0}, {10, 0}, {30, 40}, {-30, -40}, {-10, 0}}) {
        sand.NewCenter(x, -x);
        EXPECT_EQ(Vector2Int(sand.CenterWAVE_X, sand.CenterWAVE_Z), Vector2Int(centre, -centre)) << x;
    }
}

TEST_F(FloorsTest, SandFollowsItsWalkerAndRewritesOnlyThePointsThatLeft) {
    BootSand();
    const std::vector<Vector3> before = Surface().vertices;
    Follow<SandCenWave>({19, 5, 0});
    ASSERT_EQ(Surface().vertices.size(), 129u);
    for (std::size_t slot = 0; slot < 129; ++slot) {
        // At 19 the walker is nearest to the centre 20, so the patch moves from -100..100 to
        // -80..120. The slots of the points at -100 are used again at 120; the rest keep their
        // place and height.
        if (before[slot].x == -100)
            EXPECT_EQ(Surface().vertices[slot].x, 120);
        else
            EXPECT_EQ(Surface().vertices[slot], before[slot]);
    }
    EXPECT_EQ(CoveredArea(), 2000 * 2000);
}

TEST_F(FloorsTest, ARebuildWithoutAFreeSlotAppendsOne) {
    SandManager& sand = BootSand(900);
    // Around 900 the patch meets the edge of the square at 1000 and takes fewer points, so the
    // move to the middle has to add vertices.
    ASSERT_LT(Surface().vertices.size(), 129u);
    sand.NewCenter(0, 0);
    EXPECT_EQ(Surface().vertices.size(), 129u);
    EXPECT_EQ(CoveredArea(), 2000 * 2000);
}

TEST_F(FloorsTest, QueriesReadTheCellUnderAPointAndAreFlatOutsideThePatch) {
    SandManager& sand = BootSand();
    const auto vertexAt = [this](float x, float z) {
        return *std::ranges::find_if(Surface().vertices, [&](Vector3 v) { return v.x == x && v.z == z; });
    };
    // These corners are the ends of the diagonal that splits the cell; {-35, 25} lies a quarter of
    // the way along it.
    const Vector3 start = vertexAt(-40, 20);
    const Vector3 end = vertexAt(-20, 40);
    EXPECT_THAT(sand.Get_PosWave({-40, 99, 20}), IsAt(start));
    EXPECT_THAT(sand.Get_PosWave({-35, 0, 25}), IsAt(glm::mix(start, end, 0.25f)));
    // The two triangles of the cell differ in this third corner. A point 0.3 of the way to it from
    // the middle of the diagonal lies inside its triangle, whose plane sets height and normal.
    for (const Vector3& third : {vertexAt(-40, 40), vertexAt(-20, 20)}) {
        const Vector3 between = glm::mix((start + end) / 2.0f, third, 0.3f);
        EXPECT_THAT(sand.Get_PosWave(between), IsAt(between));
        const Vector3 normal = sand.Get_Normal(between);
        EXPECT_GT(normal.y, 0.9f);
        EXPECT_NEAR(glm::dot(normal, third - start), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(normal, end - start), 0, 1e-4f);
    }

    EXPECT_TRUE(sand.IS_CenterSand({-99.9f, 0, 0}));
    // The border itself already counts as outside.
    EXPECT_FALSE(sand.IS_CenterSand({-100, 0, 0}));
    EXPECT_EQ(sand.Get_PosWave({-100, 7, 0}), Vector3(-100, 0, 0));
    EXPECT_EQ(sand.Get_Normal({-100, 7, 0}), Vector3(0, 1, 0));
}

TEST_F(FloorsTest, TheSeaBobsHigherWhereItsPatchHasArrivedAndAtLastLiesStill) {
    SeaManager& sea = BootSea();
    EXPECT_THAT(background->Position(), IsAt({0, -0.2f, 0}));
    Follow<SeaCenWave>({1.5f, 0, 0.5f});
    // Cells are 1 wide and the patch reaches 5 each way. 1.5 rounds to 2 and 0.5 to 0, so it
    // starts at -3 and -5.
    EXPECT_EQ(Vector2(sea.endWave_x1, sea.endWave_z1), Vector2(-3, -5));
    EXPECT_EQ(Surface().vertices.size(), 129u);

    float oldReach = 0;
    float newReach = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // x = 6 came into the patch with this move, while x = 0 was in it before. The height is
        // asked for before the frame and must be among the vertices after it.
        const Vector3 crest = sea.Get_PosWave({6, 0, 0});
        RunFrames();
        EXPECT_THAT(Surface().vertices, testing::Contains(IsAt(crest)));
        oldReach = std::max(oldReach, std::abs(sea.Get_PosWave({0, 0, 0}).y));
        newReach = std::max(newReach, std::abs(crest.y));
    }
    EXPECT_NEAR(oldReach, 0.1f, 0.005f);
    EXPECT_NEAR(newReach, 0.15f, 0.005f);
    EXPECT_EQ(CoveredArea(), 1000 * 1000);

    Time::SetScale(600);
    RunFrames(102);
    // Sped up 600 times, the waves have died down by now; bounds that are flat at 0 leave no
    // vertex above or below.
    EXPECT_EQ(Surface().bounds, (Bounds{{-500, 0, -500}, {500, 0, 500}}));
}

} // namespace
} // namespace cog
