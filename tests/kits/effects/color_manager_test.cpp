/*
 * Checks that one draw by the manager puts objects on the same variant, whether they came with the
 * scene or later. Painted builds such an object, and VariantOf reads the variant back from the red
 * of its second slot.
 */
#include "kits/effects/color_manager.h"
#include "kits/kit_test.h"

#include <set>

namespace cog {
namespace {

using ColorManagerTest = KitTest;

/// Its second slot has three variants, whose red is their index.
void Painted(SceneObject& object) {
    // No variant has a red of -1, so it marks a slot that has not been switched yet.
    AddMesh(object, primitives::Box()).SetMaterial(MakeMaterial(Color{-1}), 1);
    auto& color = object.Add<AddColor>();
    color.nMaterial = 1;
    color.otherMaterials = {MakeMaterial(Color{0}), MakeMaterial(Color{1}), MakeMaterial(Color{2})};
}

float VariantOf(const SceneObject& object) {
    return object.Get<MeshRenderer>().Materials().at(1)->color.r;
}

TEST_F(ColorManagerTest, EverythingRegisteredSwitchesToTheSameVariant) {
    SceneObject& scene = BootKit([](SceneObject& root) {
        root.Add<ColorManager>();
        root.AddChild("Doomed", Painted);
        root.AddChild("House", Painted);
    });
    const SceneObject& house = *scene.FindObject("House");
    EXPECT_GE(VariantOf(house), 0);
    scene.FindObject("Doomed")->Destroy();
    const SceneObject& late = scene.AddChild("Late", Painted);
    RunFrames();
    // An object that comes late keeps its own material until the next draw.
    EXPECT_EQ(VariantOf(late), -1);

    std::set<float> drawn;
    for (int i = 0; i < 30; ++i) {
        scene.Get<ColorManager>().Set_RandomMaterial();
        EXPECT_EQ(VariantOf(late), VariantOf(house));
        drawn.insert(VariantOf(house));
    }
    // With even odds, 30 draws miss one of the three variants about once in 60,000 runs.
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2));
}

} // namespace
} // namespace cog
