/*
 * Checks a manager that lends out copies of template elements by kind. At start it turns the
 * templates beneath it into pools; Get_element lends a copy at a position and DoHide gives it
 * back. The tests tell copies apart by their sibling index or address, which shows the order of
 * lending.
 */
#include "kits/kit_test.h"
#include "kits/pooling/elements.h"

namespace cog {
namespace {

using enum ConfigElement::TypeElement;
using ElementTest = KitTest;

void Sparkle(SceneObject& object) {
    object.Add<ParticleEmitter>(ParticleStyle{.rate = 10});
    auto& element = object.Add<ElementPartic8>();
    element.typeElement = CasinoItemBuyCanvas;
    element.count = 2;
}

// The kind is left at its default, which the tests ask for as not_.
void Plain(SceneObject& object) {
    object.Add<OneElement>();
}

TEST_F(ElementTest, LendsTheLastReturnedFirstAndGrowsWhenEmpty) {
    SceneObject& scene = BootKit([](SceneObject& root) {
        SceneObject& home = root.AddChild("Elements");
        home.Add<ElementManager>();
        home.AddChild("Sparkle", Sparkle);
        // An inactive template is not registered, so asking for its kind throws.
        home.AddChild("Plain", Plain).SetActive(false);
    });
    auto& manager = scene.GetInChildren<ElementManager>();
    const SceneObject& home = manager.Object();
    // Two templates and the two spare copies that Sparkle's count asks for.
    EXPECT_EQ(home.Children().size(), 4u);
    EXPECT_EQ(home.FindInChildren<AbstractElement>(), nullptr);
    EXPECT_THROW(manager.Get_element(not_, {}), std::out_of_range);

    std::vector<AbstractElement*> lent;
    // The copies sit at 2 and 3 behind the templates and the later one goes first. The third
    // request finds the pool empty, so a new copy appears at 4.
    for (const int sibling : {3, 2, 4}) {
        const SceneObject& object =
            lent.emplace_back(&manager.Get_element(CasinoItemBuyCanvas, {1, 2, 3}))->Object();
        EXPECT_EQ(object.SiblingIndex(), sibling);
        EXPECT_TRUE(object.Get<ParticleEmitter>().IsPlaying());
    }

    SceneObject& user = scene.AddChild("User");
    user.SetLocalPosition({9, 9, 9});
    lent[2]->Object().SetParent(user);
    lent[2]->DoHide();
    // Returned last, so it is the first to be lent again, ahead of lent[2].
    lent[0]->DoHide();
    EXPECT_EQ(lent[2]->Object().Parent(), &home);
    EXPECT_THAT(lent[2]->Object().Position(), IsAt({1, 2, 3}));
    EXPECT_FALSE(lent[2]->IsRunning());
    EXPECT_EQ(&manager.Get_element(CasinoItemBuyCanvas, {}), lent[0]);
    EXPECT_EQ(&manager.Get_element(CasinoItemBuyCanvas, {}), lent[2]);
}

TEST_F(ElementTest, ASecondTemplateOfAKindEndsTheSetUp) {
    SceneObject& scene = BootKit([](SceneObject& root) {
        root.Add<ElementManager>();
        for (const auto recipe : {Plain, Plain, Sparkle})
            root.AddChild("Template", recipe);
    });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("second template")));
    EXPECT_NO_THROW(scene.Get<ElementManager>().Get_element(not_, {}));
    // Set-up ended at the second Plain, before Sparkle was reached, while the first Plain stays
    // usable.
    EXPECT_THROW(scene.Get<ElementManager>().Get_element(CasinoItemBuyCanvas, {}), std::out_of_range);
}

} // namespace
} // namespace cog
