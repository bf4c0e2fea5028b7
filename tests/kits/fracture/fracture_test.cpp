/*
 * Breaks a block at once or in slices over several frames, and checks the fragments, the mesh left
 * behind and the fate of the block. BootWith builds the scene for a chosen service and fragment
 * type. A lazy break parks its fragments from LazyStart on, while frames run, and lets them go
 * after LazyFinish. The block is held by a Ref, so a test can ask whether it still exists.
 */
#include "kits/fracture/fracture_scene.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

/// A breakable block, 4 across with a vertex at each whole coordinate of its surface, hangs over the ground.
class FractureTest : public KitTest {
protected:
    template <class Manager = BreakObManager, class Fragment = BreakOb_std>
    void BootWith() {
        BootKit([this](SceneObject& scene) {
            AddGround(scene);
            manager = &AddFractureKit<Manager, Fragment>(scene);
            block = scene.AddChild("Stand").AddChild("Block");
            block->SetLocalPosition({0, 10, 0});
            AddMesh(*block, primitives::Box(Vector3(4), 4), stone);
            target = &block->Add<BreakObTarget>();
            target->lengthPowerBox = 1;
            target->countPowerBox = 1;
        });
    }

    std::vector<AbstractBreakOb*> Fragments() const { return manager->ListActivBreakOb.Items(); }
    static Body3D& BodyOf(AbstractBreakOb* fragment) { return fragment->Object().GetInChildren<Body3D>(); }
    // A kinematic body does not fall, so a parked fragment stays at -1000 until its break is
    // finished.
    static bool IsParked(AbstractBreakOb* fragment) {
        return BodyOf(fragment).IsKinematic() && fragment->Object().Position().y == -1000;
    }
    long ParkedCount() const { return std::ranges::count_if(Fragments(), IsParked); }
    const Mesh& BlockMesh() const { return block->Get<MeshHolder>().GetMesh(); }

    const Vector3 top{0, 12, 0};
    const SharedMaterial stone = MakeMaterial();
    BreakObManager* manager = nullptr;
    Ref<SceneObject> block;
    BreakObTarget* target = nullptr;
};

TEST_F(FractureTest, FragmentsAppearAroundTheBlastAndFallToTheGround) {
    BootWith();
    target->countPowerBox = 2;
    manager->BreakObject(*block, top);
    ASSERT_EQ(Fragments().size(), 5u);
    for (AbstractBreakOb* fragment : Fragments()) {
        EXPECT_THAT(BodyOf(fragment).Object().Position(), IsAt(top, 1.3f));
        EXPECT_EQ(fragment->Object().GetInChildren<MeshRenderer>().Materials(), MaterialList{stone});
    }
    RunSeconds(4);
    EXPECT_FALSE(block);
    for (AbstractBreakOb* fragment : Fragments())
        EXPECT_NEAR(BodyOf(fragment).Object().Position().y, 0.5f, 1.5f);
}

TEST_F(FractureTest, TheBlastFindsItsPlaceOnAStandingScaledModel) {
    BootWith();
    block->Parent()->SetLocalScale(2);
    block->SetLocalEuler({270, 30, 0});
    // The point lies on the z = 2 face of the block, so the break has to undo the tilt, the turn
    // and the parent's scale to find the right cell.
    const Vector3 blast = block->LocalToWorld({1, -1, 2});
    manager->BreakObject(*block, blast);
    ASSERT_EQ(Fragments().size(), 1u);
    EXPECT_THAT(BodyOf(Fragments()[0]).Object().Position(), IsAt(blast, 0.7f));
    EXPECT_EQ(Fragments()[0]->Object().LocalScale(), Vector3(2));
}

TEST_F(FractureTest, AKeptObjectGetsAHoleAndOneBackWallOnly) {
    BootWith();
    target->isNeedDelOb = false;
    const std::size_t whole = BlockMesh().vertices.size();
    // Out of reach of the block: no hole, and no back wall either.
    manager->BreakObject(*block, {50, 0, 0});
    EXPECT_EQ(BlockMesh().vertices.size(), whole);

    for (const Vector3& blast : {top, Vector3(0, 8, 0)}) {
        manager->BreakObject(*block, blast);
        EXPECT_THAT(BlockMesh().vertices,
                    testing::Not(testing::Contains(IsAt(blast - block->Position(), 0.25f))));
        // The back wall of the first hole doubles the vertices; the second hole adds no other, so
        // the count stays at twice.
        EXPECT_EQ(BlockMesh().vertices.size(), 2 * whole);
    }
    RunFrames();
    // The holes go into a mesh of the block's own, and the shared one keeps its vertices.
    EXPECT_EQ(block->Get<MeshHolder>().sharedMesh->vertices.size(), whole);
}

TEST_F(FractureTest, AWholeBreakCountsItsCellsAlongXAndLosesNoFace) {
    BootWith();
    target->typeBreakOb = TypeBreakOb::all;
    target->isNeedDelOb = false;
    target->lengthPowerBox = 0;
    manager->BreakObject(*block, {});
    EXPECT_EQ(Fragments().size(), 0u);

    // Only the corners hold vertices, and five steps of a fifth of this box fall short of its far faces.
    block->Get<MeshHolder>().OwnMesh() = primitives::Box({4.9f, 0.47f, 0.33f});
    block->Parent()->SetLocalScale(2);
    target->lengthPowerBox = 2;
    // The parent's scale makes the box 9.8 wide, which takes five cells of length 2. The other
    // axes get five too, however thin the box is there: 5 * 5 * 5 = 125.
    EXPECT_EQ(Fracture::Whole(*target, *block).Boxes().size(), 125u);
    manager->BreakObject(*block, {});
    ASSERT_EQ(Fragments().size(), 8u);
    EXPECT_EQ(Fragments()[0]->Object().LocalScale(), Vector3(1));
    EXPECT_EQ(BlockMesh().vertices.size(), 24u);
}

TEST_F(FractureTest, ALazyBreakWorksInSlicesAndWaitsForItsFinish) {
    BootWith();
    target->typeBreakOb = TypeBreakOb::all;
    const LazyBreak handle = manager->BreakObject_LazyStart(*block, {});
    // The start does the first slice of five itself, and the next frame adds five more.
    EXPECT_EQ(ParkedCount(), 5);
    RunFrames();
    EXPECT_EQ(ParkedCount(), 10);
    RunFrames(20);
    // Of the 64 unit cells the inner 2 * 2 * 2 touch no surface and give no fragment, which leaves
    // 56. After the first ten, the other 46 need ten slices, so 20 frames are enough.
    EXPECT_EQ(ParkedCount(), 4 * 4 * 4 - 2 * 2 * 2);
    ASSERT_TRUE(block);

    manager->BreakObject_LazyFinish(handle);
    EXPECT_EQ(ParkedCount(), 0);
    RunFrames();
    EXPECT_FALSE(block);
    // The break is already over, and a second finish with the same handle must change nothing.
    manager->BreakObject_LazyFinish(handle);
}

TEST_F(FractureTest, ALazyBreakFinishedEarlyCompletesInTheNextFrame) {
    BootWith();
    target->countPowerBox = 5;
    target->isNeedDelOb = false;
    const std::size_t whole = BlockMesh().vertices.size();
    // No frame runs between start and finish, so just the first slice is parked and the mesh is
    // untouched; the next frame does the rest.
    manager->BreakObject_LazyFinish(manager->BreakObject_LazyStart(*block, top));
    EXPECT_EQ(ParkedCount(), 5);
    EXPECT_EQ(BlockMesh().vertices.size(), whole);
    RunFrames();
    EXPECT_GT(Fragments().size(), 20u);
    EXPECT_EQ(ParkedCount(), 0);
    // In the block's own space its top is at 2, so no vertex may be left at that height.
    EXPECT_LT(BlockMesh().bounds.max.y, 2);
    EXPECT_EQ(target->typeBackWallStand, TypeBackWall::not_);
}

TEST_F(FractureTest, ALazyBreakOutlivesItsObjectAndIgnoresWhatIsNotBreakable) {
    BootWith();
    // The stand has no BreakObTarget, so there is no handle to get, and finishing a null one does
    // nothing.
    EXPECT_EQ(manager->BreakObject_LazyStart(*block->Parent(), top), nullptr);
    manager->BreakObject_LazyFinish(nullptr);
    manager->BreakObject(*block->Parent(), top);

    target->countPowerBox = 5;
    const LazyBreak handle = manager->BreakObject_LazyStart(*block, top);
    // The block goes after the first slice, so the later ones must not reach back to it.
    block->Destroy();
    RunFrames(30);
    manager->BreakObject_LazyFinish(handle);
    EXPECT_GT(Fragments().size(), 20u);
    EXPECT_EQ(ParkedCount(), 0);
}

TEST_F(FractureTest, TheSlicingServiceTakesAWholeSliceAndOnlyItsImmediateBreakKicksAndHardens) {
    for (const bool isLazy : {false, true}) {
        BootWith<BreakObManager_ZY, BreakOb_goZ>();
        target->isNeedDelOb = false;
        auto& collider = block->Add<BoxCollider3D>();
        collider.isTrigger = true;
        if (isLazy) {
            const LazyBreak handle = manager->BreakObject_LazyStart(*block, top);
            RunFrames(90);
            manager->BreakObject_LazyFinish(handle);
        } else {
            manager->BreakObject(*block, top);
        }
        // A slice through the block is 4 by 4 cells, so 16 fragments come loose although
        // countPowerBox is 1.
        ASSERT_EQ(Fragments().size(), 16u);
        EXPECT_EQ(ParkedCount(), 0);
        // Read with no frame since the fragments were let go, so gravity has not added to the
        // velocity yet.
        EXPECT_EQ(BodyOf(Fragments()[0]).velocity, isLazy ? Vector3(0) : Vector3(0, 0.5f, 5));
        EXPECT_EQ(collider.isTrigger, isLazy);
        EXPECT_EQ(block->layer, isLazy ? 0 : 10);
    }
}

TEST_F(FractureTest, ARecycledFragmentStartsUprightAndStillWithAShiftedHull) {
    BootWith();
    manager->BreakObject(*block, top);
    AbstractBreakOb* fragment = Fragments().at(0);
    Body3D& body = BodyOf(fragment);
    // Half a second of spin tilts the body, so the checks below fail if the pool hands it out as
    // it was left.
    body.angularVelocity = {1, 2, 3};
    RunSeconds(0.5f);
    fragment->Dispose();

    ParamBreakObFactory param{.scaleOldOb = Vector3(2)};
    param.paramMeshBreakOb.verticesForCol = {
        {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    ASSERT_EQ(&engine->Scene().Context().Resolve<AbstractBreakOb::Factory>().Create(param), fragment);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(body.velocity, Vector3(0));
    EXPECT_THAT(body.Object().Up(), IsAt({0, 1, 0}));
    // The points span -1 to 1 and the hull is shifted by 0.25 on each axis: -1 + 0.25 = -0.75 and
    // 1 + 0.25 = 1.25.
    EXPECT_EQ(body.Object().Get<MeshCollider3D>().LocalBounds(), (Bounds{Vector3(-0.75f), Vector3(1.25f)}));
}

} // namespace
} // namespace cog
