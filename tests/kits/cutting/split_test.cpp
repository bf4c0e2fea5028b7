/*
 * Cuts meshes by a plane across one axis and checks the pieces by signed volume, closed edges,
 * bounds, sub-meshes and materials. BootWith starts a scene around a given mesh and stores the
 * manager and the target that the cuts take. Cat_2part and Crush_3pieceMain change the target's
 * own mesh, while Crush_1piece hands out a piece and leaves the target whole. Planes are given in
 * the target's own space, so the place it stands at plays no part.
 */
#include "kits/cutting/cutting_scene.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

using enum KordinataSplit;

// Sums the signed tetrahedra between the origin and the triangles. What lies outside the mesh
// cancels as long as the mesh is closed, and faces turned outwards give a positive sum.
double VolumeOf(const Mesh& mesh) {
    double volume = 0;
    const auto corner = [&](std::size_t i) { return glm::dvec3(mesh.vertices.at(mesh.triangles[i])); };
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

/// Whether, with vertices at one place taken as one, every edge is run along as often one way as the other.
bool IsClosed(const Mesh& mesh) {
    const auto welded = [&](std::size_t i) {
        const Vector3 place = mesh.vertices.at(mesh.triangles[i]);
        // The first vertex within reach stands for the others at its place, so corners that a box
        // repeats for their normals count as one.
        return std::ranges::find_if(mesh.vertices,
                                    [&](Vector3 v) { return glm::distance(v, place) < 1e-5f; }) -
               mesh.vertices.begin();
    };
    std::map<std::pair<long, long>, int> balance;
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        const long from = welded(i);
        const long to = welded(i % 3 == 2 ? i - 2 : i + 1);
        // An edge between two triangles that face the same way is run once in each direction and
        // comes to 0; the rim of a hole leaves 1 and -1.
        ++balance[{from, to}];
        --balance[{to, from}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

const Mesh& MeshOf(const SceneObject& object) {
    return object.Get<MeshHolder>().GetMesh();
}

const MaterialList& MaterialsOf(const SceneObject& object) {
    return object.Get<MeshRenderer>().Materials();
}

class SplitTest : public KitTest {
protected:
    SceneObject& BootWith(const Mesh& mesh) {
        BootKit([&, this](SceneObject& scene) {
            manager = &AddSplitKit(scene);
            SceneObject& fruit = AddSolid(scene.AddChild("Fruit"), mesh, skin);
            fruit.SetLocalPosition({3, 2, 1});
            fruit.Add<TEST111>();
            target = &fruit.Add<SplitTarget>();
            target->MaterialSplit = flesh;
            target->Center_otherMat = core;
            scene.AddChild("A second target in the same context").Add<SplitTarget>();
        });
        return target->Object();
    }

    const SharedMaterial skin = MakeMaterial();
    const SharedMaterial flesh = MakeMaterial();
    const SharedMaterial core = MakeMaterial();
    SplitManager* manager = nullptr;
    SplitTarget* target = nullptr;
};

TEST_F(SplitTest, AClosedMeshCutInTwoGivesClosedHalvesWhoseVolumesAddUp) {
    Mesh striped = primitives::Box(Vector3(1), 2);
    // One triangle, an empty sub-mesh and the other 47 triangles: 3 + 0 + 141 = 144 indices, for
    // six sides of four squares.
    striped.subMeshes = {{0, 3}, {3, 0}, {3, 141}};
    for (const Mesh& whole : {primitives::Box({1, 2, 3}), striped, primitives::Sphere(0.5f, 6)}) {
        ASSERT_TRUE(IsClosed(whole));
        for (const KordinataSplit axis : {XXX, YYY, ZZZ}) {
            // At 0 the plane goes through vertices.
            for (const float value : {-0.31f, 0.0f, 0.2f}) {
                SCOPED_TRACE(
                    fmt::format("{} vertices, axis {}, at {}", whole.vertices.size(), AxisOf(axis), value));
                const SceneObject& fruit = BootWith(whole);
                const Mesh& upper = MeshOf(manager->Cat_2part(*target, axis, value));
                const Mesh& lower = MeshOf(fruit);
                EXPECT_TRUE(IsClosed(lower));
                EXPECT_TRUE(IsClosed(upper));
                // Rules out a cut that leaves everything on one side, which closed halves and a
                // right sum would let pass.
                EXPECT_GT(std::min(VolumeOf(lower), VolumeOf(upper)), 0.01);
                EXPECT_NEAR(VolumeOf(lower) + VolumeOf(upper), VolumeOf(whole), 1e-5);
                // Compared exactly: the vertices on the cut must lie on the plane itself, not near
                // it.
                EXPECT_EQ(lower.bounds.max[AxisOf(axis)], value);
                EXPECT_EQ(upper.bounds.min[AxisOf(axis)], value);
            }
        }
    }
}

TEST_F(SplitTest, TheCapIsALastSubMeshWithAFlatTextureAndBearsWeight) {
    SceneObject& fruit = BootWith(primitives::Box({2, 2, 4}));
    ASSERT_TRUE(manager->Crush_3pieceMain(*target, YYY, 0));
    const Mesh& mesh = MeshOf(fruit);
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    // The plane crosses two triangles on each of the four sides, which gives eight rim edges and a
    // cap triangle for each.
    EXPECT_EQ(mesh.subMeshes[1].indexCount, 8 * 3);
    for (const int index : mesh.subMeshes[1].Within(mesh.triangles)) {
        const Vector3 vertex = mesh.vertices[index];
        EXPECT_THAT(mesh.normals[index], IsAt({0, 1, 0}));
        // The cap spans 2 in x and 4 in z, so its corner {1, 0, -2} maps to {1, 0}.
        EXPECT_EQ(mesh.uv[index], Vector2(vertex.x / 2, vertex.z / 4) + 0.5f);
    }

    SceneObject& cherry = engine->Scene().AddChild("Cherry");
    cherry.SetPosition({3, 4, 1});
    cherry.Add<SphereCollider3D>();
    cherry.Add<Body3D>();
    RunSeconds(2);
    // The fruit stands at y = 2, so its cap is at that height too and a sphere of radius 0.5 comes
    // to rest at 2.5.
    EXPECT_NEAR(cherry.Position().y, 2.5f, 0.05f);
}

TEST_F(SplitTest, KeysCutAgainAndAgainAndEachCutAddsItsMaterial) {
    SceneObject& fruit = BootWith(primitives::Box());
    target->isCenter_otherMat = true;
    for (const Key key : {Key{'M'}, Key{'N'}}) {
        engine->input.SetKey(key, true);
        // The key stays down for three frames and still gives one cut, as the number of materials
        // below shows.
        RunFrames(3);
    }
    EXPECT_EQ(MaterialsOf(fruit), (MaterialList{skin, flesh, core}));
    EXPECT_EQ(MeshOf(fruit).subMeshes.size(), 3u);
    const SceneObject& slice = *engine->Scene().Children().back();
    EXPECT_EQ(slice.Position(), fruit.Position());
    EXPECT_EQ(MaterialsOf(slice), MaterialsOf(fruit));
    EXPECT_TRUE(IsClosed(MeshOf(slice)));
    EXPECT_NEAR(VolumeOf(MeshOf(slice)), 0.2, 1e-6);
    EXPECT_EQ(target->Get_MaterialSplit(0.1f), flesh);
}

TEST_F(SplitTest, APlaneThatMissesTheMeshTakesAllOrNothing) {
    SceneObject& fruit = BootWith(primitives::Box());
    EXPECT_EQ(manager->Crush_1piece(*target, XXX, 0.51f), nullptr);
    EXPECT_FALSE(manager->Crush_3pieceMain(*target, XXX, 0.51f));
    // At 0.5 the plane touches the face of the box: a piece comes back, but with no triangles. At
    // 0.51 there is no piece.
    EXPECT_TRUE(MeshOf(*manager->Crush_1piece(*target, XXX, 0.5f)).triangles.empty());
    EXPECT_TRUE(MeshOf(manager->Cat_2part(*target, XXX, 9)).triangles.empty());
    // The cut that missed still adds its cap, as an empty sub-mesh after the 36 indices of the
    // box.
    EXPECT_EQ(MeshOf(fruit).subMeshes, (std::vector<SubMesh>{{0, 36}, {36, 0}}));
    EXPECT_NEAR(VolumeOf(MeshOf(manager->Cat_2part(*target, XXX, -9))), 1, 1e-6);
    EXPECT_TRUE(MeshOf(fruit).triangles.empty());
    RunFrames(3);
}

TEST_F(SplitTest, ACrushedPieceKeepsItsRimOnTheCutAndItsBandApart) {
    SceneObject& fruit = BootWith(primitives::Box(Vector3(4), 4));
    const SceneObject& piece = *manager->Crush_1piece(*target, XXX, 0.5f);
    const Mesh& mesh = MeshOf(piece);
    EXPECT_EQ(MaterialsOf(piece), (MaterialList{skin, flesh}));
    EXPECT_FALSE(IsClosed(mesh));
    for (const int index : mesh.subMeshes.at(0).Within(mesh.triangles))
        EXPECT_GE(mesh.vertices[index].x, 1);
    // The plane passes through a ring of 16 squares. In each, one triangle has a single corner
    // beyond the plane and leaves one triangle; the other has two and leaves two.
    ASSERT_EQ(mesh.subMeshes.at(1).indexCount, 16 * 3 * 3);
    for (const int index : mesh.subMeshes[1].Within(mesh.triangles)) {
        const Vector3 vertex = mesh.vertices[index];
        EXPECT_THAT(vertex.x, testing::AnyOf(0.5f, 1.0f));
        EXPECT_EQ(std::max(std::abs(vertex.y), std::abs(vertex.z)), 2);
        EXPECT_EQ(mesh.uv[index], Vector2(vertex.y, vertex.z) / 4.0f + 0.5f);
    }
    EXPECT_NEAR(VolumeOf(MeshOf(fruit)), 64, 1e-4);
}

TEST_F(SplitTest, ASlabCollidesTallerAndShallowerThanItLooks) {
    BootWith(primitives::Box(Vector3(2)));
    const SceneObject& slab = manager->Crush_2piece(*target, XXX, -0.25f, 0.5f);
    EXPECT_EQ(MeshOf(slab).bounds, (Bounds{{-0.25f, -1, -1}, {0.5f, 1, 1}}));
    // The collider has 5 times the height and 0.8 of the depth, so 1 becomes 5 in y and 0.8 in z;
    // the cut axis keeps its range.
    EXPECT_EQ(slab.Get<MeshCollider3D>().LocalBounds(), (Bounds{{-0.25f, -5, -0.8f}, {0.5f, 5, 0.8f}}));
    EXPECT_EQ(MaterialsOf(slab), MaterialList{skin});
    EXPECT_TRUE(MeshOf(manager->Crush_2piece(*target, XXX, 0.5f, 0.25f)).triangles.empty());
}

} // namespace
} // namespace cog
