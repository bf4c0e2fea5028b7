/*
 * Runs small scene behaviours, such as movers, randomizers and those that act on waking, and
 * checks what they leave on their objects. Start takes a recipe for one object, boots a scene
 * around it and lets one frame pass, so waking is over when a test gets the object. Behaviours
 * that act once are therefore checked straight away, while movers are given more frames or touches
 * first. Tests that try several settings call Start again for each and use just the newest object.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/mesh/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/behaviours/mesh_randomizers.h"
#include "foundation/behaviours/movers.h"
#include "foundation/behaviours/on_awake.h"
#include "foundation/behaviours/randomizers.h"
#include "foundation/behaviours/ui_safe_zona.h"
#include "foundation/helpers/scroll_rect_extensions.h"
#include "foundation/states/scene_state_manager.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class BehavioursTest : public EngineTest {
protected:
    /// The object of this recipe after one frame, in a scene with a state, touch and a camera at z = -10.
    SceneObject& Start(const Recipe& recipe) {
        // Filled while the scene is built. The reference returned belongs to the scene of this
        // Boot, so one kept from an earlier call must not be used.
        SceneObject* object = nullptr;
        Boot([&](SceneObject& scene) {
            scene.Add<SceneStateManager>().InitialStates = {&scene.Add<SceneState>()};
            scene.Add<TouchManager>();
            scene.AddChild("Camera").Add<Camera>().Object().SetLocalPosition({0, 0, -10});
            object = &scene.AddChild("Object", recipe);
        });
        RunFrames();
        return *object;
    }
};

TEST_F(BehavioursTest, WakingShowsHidesAndMoves) {
    SceneObject& object = Start([](SceneObject& root) {
        SceneObject& shown = root.AddChild("Shown");
        shown.SetActive(false);
        shown.SetLocalPosition({5, 0, 0});
        root.Add<ShowOnAwake>().GOB_Show = {&shown};
        root.Add<HideOnAwake>().GOB_Show = {&root.AddChild("Hidden")};
        root.Add<HideRendererS>().renderer_hide = {&root.Add<SpriteRenderer>()};
        // The object starts at its parent's origin and ends at (5, 0, 0), so it keeps its local
        // position, not its world position. It is active in the hierarchy just because its new
        // parent was shown.
        root.AddChild("Moved").Add<ReparentOnAwake>().NewParent = &shown;
    });
    EXPECT_TRUE(object.FindObject("Moved")->IsActiveInHierarchy());
    EXPECT_EQ(object.FindObject("Moved")->Position(), Vector3(5, 0, 0));
    EXPECT_FALSE(object.FindObject("Hidden")->IsActive());
    // Hiding a renderer switches off the component and leaves its object active.
    EXPECT_FALSE(object.Get<SpriteRenderer>().IsEnabled());
}

TEST_F(BehavioursTest, RandomizersActOnceAndLeave) {
    SceneObject& object = Start([](SceneObject& root) {
        auto& scale = root.Add<RandomScale>();
        scale.isStoronRavni = true;
        scale.randMinMax = {3, 4};
        root.Add<RandomRot>().rotZ = true;
        root.Add<RandomSpritFlip>().isX = true;
        root.AddChild("Screenshot").Add<SpriteRenderer>();
    });
    // The tolerance spans the allowed range: 3.5 - 0.5 = 3 to 3.5 + 0.5 = 4.
    EXPECT_NEAR(object.LocalScale().y, 3.5f, 0.5f);
    // A turn about z leaves the forward axis alone and tilts the up axis, so these two checks
    // separate it from a turn about x or y.
    EXPECT_NEAR(object.Forward().z, 1, 1e-5f);
    EXPECT_LT(object.Up().y, 1);
    EXPECT_FALSE(object.GetInChildren<SpriteRenderer>().flipY);
    // The randomizers remove themselves once they have acted. The sprite renderer doesn't count
    // here, as it is on the child.
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(BehavioursTest, AModelGetsAnotherMeshAndMaterial) {
    const auto box = std::make_shared<const Mesh>(primitives::Box());
    const SharedMaterial kept = MakeMaterial();
    const SharedMaterial red = MakeMaterial(colors::red);
    SceneObject& object = Start([&](SceneObject& root) {
        SceneObject& model = root.AddChild("Model");
        // Both slots start with the same material, so the result shows which one was replaced:
        // index 1 is the second slot, counted from 0.
        AddMesh(model, {}).SetMaterials({kept, kept});
        model.Get<MeshHolder>().OwnMesh();
        root.Add<MeshRand>().MeshS = {box};
        auto& random = root.Add<MaterialRand>();
        random.nMaterial = 1;
        random.otherMaterials = {red};
    });
    const auto& renderer = object.GetInChildren<MeshRenderer>();
    // Vertices are compared instead of addresses, so it doesn't matter whether the model holds
    // `box` itself or a copy.
    EXPECT_EQ(renderer.GetMesh().vertices, box->vertices);
    EXPECT_EQ(renderer.Materials(), (MaterialList{kept, red}));
}

TEST_F(BehavioursTest, AtMostOneRandomChildShows) {
    // Chances of 0 and 1 take the luck out of the test: none of the three variants shows, or
    // exactly one does.
    for (const int shown : {0, 1}) {
        SceneObject& object = Start([shown](SceneObject& root) {
            auto& random = root.Add<GOBRandom>();
            random.isAllChild = true;
            random.procentShow_0_1 = static_cast<float>(shown);
            for (int i = 0; i < 3; ++i)
                root.AddChild("Variant");
        });
        EXPECT_EQ(std::ranges::count_if(object.Children(), &SceneObject::IsActive), shown);
    }
}

TEST_F(BehavioursTest, SpinsInRealTimeAboutTheChosenAxes) {
    // The object is first turned 90 degrees about x, so its own z axis differs from the world's. A
    // quarter turn about its own z then brings its right side to (0, 0, 1), while one about the
    // world's z brings it to (0, 1, 0).
    for (const auto& [space, right] :
         {std::pair{Space::Self, Vector3(0, 0, 1)}, {Space::World, Vector3(0, 1, 0)}}) {
        SceneObject& object = Start([](SceneObject& root) {
            root.SetLocalEuler({90, 0, 0});
            root.Add<DvigRot>();
        });
        // The speed is set after Start's frame, so the 60 frames below account for the whole turn:
        // one second at 90 degrees per second.
        object.Get<DvigRot>().plusRot = {0, 0, 90};
        object.Get<DvigRot>().space = space;
        Time::SetScale(0);
        RunFrames(60);
        EXPECT_LT(glm::distance(object.Right(), right), 1e-3f);
    }
}

TEST_F(BehavioursTest, FollowsTheFingerAndFacesTheCamera) {
    SceneObject& object = Start([](SceneObject& root) {
        root.Add<DvigPL>();
        root.Add<LookToCamera>();
    });
    // The camera is at z = -10 and the object at the origin, so facing it means looking along -z.
    // The inverted setting below turns the object's back to it.
    EXPECT_NEAR(object.Forward().z, -1, 1e-5f);
    object.Get<LookToCamera>().isInverst = true;
    Press({0, 0});
    EXPECT_NEAR(object.Forward().z, 1, 1e-5f);
    // The finger crosses half the width and half the height. The width becomes 1.5 units along x,
    // and the height has no effect.
    Move(ScreenSize() / 2.0f);
    EXPECT_LT(glm::distance(object.LocalPosition(), Vector3(1.5f, 0, 0)), 1e-5f);
}

TEST_F(BehavioursTest, OnlyTallScreensGetTheSafeMargin) {
    // The two widths lie on either side of the limit: 500 x 1000 is exactly twice as tall as wide
    // and gets a margin of 29, while 501 is just too wide for one.
    for (const auto& [width, top] : {std::pair{500, -29.0f}, {501, 0.0f}}) {
        // Set before Start, so the panel wakes on a screen of this size.
        platform.screenSize = {width, 1000};
        SceneObject& canvas = Start([](SceneObject& root) {
            root.Add<Canvas>();
            SceneObject& panel = root.AddChild("Panel");
            // The panel fills its canvas, so its offsets are zero until the margin pulls the top
            // edge down.
            UiRect::Of(panel).SetAnchors({0, 0}, {1, 1});
            panel.Add<UI_SafeZona>();
        });
        EXPECT_LT(glm::distance(UiRect::Of(*canvas.FindObject("Panel")).OffsetMax(), Vector2(0, top)), 1e-3f);
    }
}

TEST_F(BehavioursTest, SnappingBringsAChildToTheViewportsOriginWhereverThatIs) {
    SceneObject& view = Start([](SceneObject& root) {
        SceneObject& content = root.AddChild("Content");
        root.Add<ScrollView>().content = &UiRect::Of(content);
        // The view is moved away from the origin so that an answer given in world coordinates
        // would fail.
        root.SetLocalPosition({30, 40, 0});
        content.AddChild("Row").SetLocalPosition({0, 120, 0});
    });
    const SceneObject& row = *view.FindObject("Row");
    const Vector2 snap =
        ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view.Get<ScrollView>(), row);
    // The result is used as the content's local position. The row lies 120 above the content's
    // origin, so (0, -120) is what puts it on the view's origin.
    row.Parent()->SetLocalPosition({snap, 0});
    EXPECT_EQ(row.Position(), view.Position());
}

} // namespace
} // namespace cog
