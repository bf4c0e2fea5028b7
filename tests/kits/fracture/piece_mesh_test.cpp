/*
 * Cuts pieces out of a small quad and compares them with numbers worked out by hand. A selection
 * maps old vertex numbers to new ones, and CreatMesh turns it into vertices, triangles, UVs and a
 * centre. The cells that a blast reaches are checked separately, by order and by count.
 */
#include "engine/mesh/primitives.h"
#include "kits/fracture/blast_shape.h"
#include "kits/fracture/piece_mesh.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace cog {
namespace {

using testing::ElementsAre;
using PieceMeshTest = EngineTest;

/// One quad, from (-1, -1) to (1, 1) in x and z, whose vertices 0 and 1 lie at z = -1.
Mesh Quad() {
    return primitives::Sheet({2, 2});
}

ParamMeshBreakOb Piece(const Mesh& mesh, VertexSelection selection, TypeBackWall wall = TypeBackWall::not_,
                       bool recentre = false) {
    return CreatMesh(mesh, selection, Razrezaem::rovno_5, wall, recentre, 0.2f);
}

TEST_F(PieceMeshTest, OuterCornersOfAQuadArePulledAlongItsSides) {
    // Corners 2 and 3 are not selected but share triangles with 0 and 1, so they join the piece
    // halfway along their own sides, at z = 0.
    const ParamMeshBreakOb piece = Piece(Quad(), {{0, 0}, {1, 1}});
    EXPECT_THAT(piece.newVertices,
                ElementsAre(IsAt({-1, 0, -1}), IsAt({1, 0, -1}), IsAt({-1, 0, 0}), IsAt({1, 0, 0})));
    EXPECT_THAT(piece.newTriangles, ElementsAre(0, 2, 3, 0, 3, 1));
    EXPECT_EQ(piece.newUV1, Quad().uv);
}

TEST_F(PieceMeshTest, ALoneCornerDrawsItsNeighboursPartOfTheWay) {
    Boot();
    for (int round = 0; round < 20; ++round) {
        VertexSelection selection = Get_VerticesOldNew(Quad().vertices, {1, 0, -1}, {2, 0, 0});
        const auto piece = CreatMesh(Quad(), selection, Razrezaem::random_3_7, TypeBackWall::not_, false, 0);
        // CreatMesh extends the selection it is given: neighbours 0 and 3 get the next free
        // numbers. Vertex 2 stays out, as its one triangle (0, 2, 3) lacks corner 1.
        EXPECT_EQ(selection, (VertexSelection{{1, 0}, {0, 1}, {3, 2}}));
        // A share of 0.3 to 0.7 of a side of length 2 puts x between -1 + 0.6 = -0.4 and -1 + 1.4
        // = 0.4.
        EXPECT_NEAR(piece.newVertices[1].x, 0, 0.4001f);
        EXPECT_NEAR(piece.newVertices[2].z, 0, 0.4001f);
        EXPECT_NE(piece.newVertices[1].x, 0);
    }
}

TEST_F(PieceMeshTest, BackWallsTurnTheSurfaceAndAFatOneJoinsItAlongTheCut) {
    const ParamMeshBreakOb thin = Piece(Quad(), {{1, 0}}, TypeBackWall::thin);
    EXPECT_THAT(thin.newTriangles, ElementsAre(1, 2, 0, 3, 5, 4));
    EXPECT_EQ(thin.newVertices[3], thin.newVertices[0]);

    const ParamMeshBreakOb fat = Piece(Quad(), {{1, 0}}, TypeBackWall::fat);
    // After the front and the reversed back, cut edge 1-2 is joined to its copy 4-5 by two
    // triangles, listed once in each winding.
    EXPECT_THAT(fat.newTriangles, ElementsAre(1, 2, 0, 3, 5, 4, 1, 2, 4, 2, 5, 4, 2, 1, 4, 5, 2, 4));
    EXPECT_THAT(fat.newVertices[3], IsAt({0.8f, -0.2f, -0.8f}));
    EXPECT_EQ(fat.newUV1[3], fat.newUV1[0]);
}

TEST_F(PieceMeshTest, APieceFarFromTheOriginIsCentredOnItsTrueExtremes) {
    Mesh distant = Quad();
    for (Vector3& vertex : distant.vertices)
        vertex += Vector3(300, -200, 0);
    const auto piece = Piece(distant, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, TypeBackWall::not_, true);
    EXPECT_EQ(piece.offsetCenter, Vector3(300, -200, 0));
    const std::vector<Vector3> v = Quad().vertices;
    // The first three entries fit the lowest x, y and z, the last three the highest. Ties go to
    // the earliest vertex, so the highest x is v[1], not v[3].
    EXPECT_THAT(piece.verticesForCol, ElementsAre(v[0], v[0], v[0], v[1], v[0], v[2]));

    const auto empty = Piece(distant, {}, TypeBackWall::fat, true);
    EXPECT_TRUE(empty.newTriangles.empty());
    EXPECT_EQ(empty.offsetCenter, Vector3(0));
    EXPECT_THAT(empty.verticesForCol, testing::Each(Vector3(0)));
}

TEST_F(PieceMeshTest, EmptySubMeshesShiftNoTriangle) {
    Mesh mesh = Quad();
    // Both triangles touch vertex 0 and are kept, so the ranges must come out unchanged.
    mesh.subMeshes = {{0, 3}, {3, 0}, {3, 0}, {3, 3}};
    EXPECT_EQ(Piece(mesh, {{0, 0}}).newSubMesh, mesh.subMeshes);
}

TEST(BlastShapeTest, SweepsOutwardFromTheBlast) {
    const std::vector<glm::ivec3> diamond{{0, 0, 0},   {0, 0, 1},  {0, 0, -1},  {0, 0, 2},  {0, 0, -2},
                                          {0, 1, 0},   {0, -1, 0}, {0, 1, 1},   {0, 1, -1}, {0, -1, 1},
                                          {0, -1, -1}, {0, 2, 0},  {0, -2, 0},  {1, 0, 0},  {-1, 0, 0},
                                          {1, 0, 1},   {1, 0, -1}, {1, 1, 0},   {1, -1, 0}, {-1, 0, 1},
                                          {-1, 0, -1}, {-1, 1, 0}, {-1, -1, 0}, {2, 0, 0},  {-2, 0, 0}};
    EXPECT_EQ(BlastShape{}.Boxes(3), diamond);
    EXPECT_EQ(BlastShape{}.Boxes(5).size(), 129u);
    // A size of n reaches n - 1 cells each way: 2 * 1 + 1 = 3 on one axis, 2 * 19 + 1 = 39 on the
    // other two.
    EXPECT_EQ((BlastShape{20, 20}.Boxes(2).size()), 3u * 39 * 39);
}

} // namespace
} // namespace cog
