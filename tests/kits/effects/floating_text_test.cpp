/*
 * Puts up texts that rise, turn to the camera and go back to their pool, and checks what a second
 * use keeps and what it must lose. The references taken in the first use stay in hand for the
 * second, which works because the pool gives out the same object again.
 */
#include "engine/graphics/camera.h"
#include "engine/text/world_text.h"
#include "kits/effects/floating_text.h"
#include "kits/kit_test.h"

namespace cog {
namespace {

class FloatingTextTest : public KitTest {
protected:
    FloatingTextTest() {
        BootKit([this](SceneObject& scene) {
            scene.AddChild("Camera").Add<Camera>().Object().SetLocalPosition(eye);
            manager = &scene.Add<TextManager>();
            scene.AddChild("Texts").Add<TextFactory>().PrefabText = {
                "Text", [](SceneObject& object) {
                    object.AddChild("Label").Add<WorldText>();
                    object.Add<TextStd>();
                }};
        });
    }

    // Needs a text in the list, so call it after Creat; an empty list has no last item.
    AbstractText& Newest() const { return *manager->ListText.Items().back(); }

    static constexpr Vector3 eye{0, 0, -10};
    TextManager* manager = nullptr;
};

TEST_F(FloatingTextTest, RisesInItsParentsSpaceFacingTheCameraAndKeepsItsLookForTheNextUse) {
    SceneObject& giant = engine->Scene().AddChild("Giant");
    giant.SetLocalScale(2);
    manager->Creat(&giant, {5, 0, 0}, "+1", colors::red);
    const SceneObject& object = Newest().Object();
    const Text& label = object.GetInChildren<Text>();
    RunSeconds(2);
    // The giant's scale of 2 turns a rise of 1.5 in its space into 3 here, while the given {5, 0,
    // 0} is taken as a world position.
    EXPECT_THAT(object.Position(), IsAt({5, 3, 0}, 0.02f));
    EXPECT_THAT(object.Forward(), IsAt(Normalized(eye - object.Position()), 0.01f));
    RunSeconds(2.1f);
    EXPECT_FALSE(object.IsActive());

    manager->Creat(&giant, {0, 0, 0}, "+2", 7, 4);
    ASSERT_EQ(&Newest().Object(), &object);
    RunSeconds(2);
    // This call passes a 4 that the first did not, and the text rises twice as far in the same
    // time: 3 in the giant's space, 6 in the world.
    EXPECT_THAT(object.Position(), IsAt({0, 6, 0}, 0.04f));
    EXPECT_THAT(object.WorldScale(), IsAt({1, 1, 1}));
    EXPECT_EQ(label.GetText(), "+2");
    EXPECT_EQ(label.FontSize(), 7);
    // This use was given no colour, so the red of the first one stays.
    EXPECT_EQ(label.color, colors::red);
}

TEST_F(FloatingTextTest, NeitherTheFadeNorTheRiseOfOneUseReachesTheNext) {
    manager->_isFade = true;
    manager->Creat(nullptr, {0, 0, 0}, "first");
    AbstractText& text = Newest();
    const Text& label = text.Object().GetInChildren<Text>();
    RunSeconds(2);
    EXPECT_NEAR(label.color.a, 0.75f, 0.01f);
    manager->Del(text);

    manager->_isFade = false;
    manager->Creat(nullptr, {0, 0, 0}, "second", colors::red);
    RunSeconds(3);
    // The first use would have ended two seconds into this one, so a timer left over from it would
    // have stopped the text by now.
    EXPECT_TRUE(text.IsRunning());
    EXPECT_EQ(label.color, colors::red);
}

} // namespace
} // namespace cog
