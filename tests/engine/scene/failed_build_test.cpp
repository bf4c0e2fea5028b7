/*
 * Makes the building of a child fail in two ways, by a recipe that throws halfway and by a
 * component whose required injection has no binding, and checks that neither leaves an object in
 * the tree.
 */
#include "engine/injection/container.h"
#include "engine/injection/injected.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct Unbound {};

struct Needy : Component {
    Injected<Unbound> unbound{this};
};

using FailedBuild = EngineTest;

TEST_F(FailedBuild, LeavesNothingInTheTree) {
    SceneObject* parent = nullptr;
    Boot([&](SceneObject& scene) { parent = &scene.AddChild("Parent"); });
    const Recipe throws = [](SceneObject& object) {
        object.AddChild("Half");
        throw std::logic_error("broken");
    };
    const Recipe lacksABinding = [](SceneObject& object) { object.Add<Needy>(); };

    for (const Recipe& recipe : {throws, lacksABinding}) {
        EXPECT_THROW(parent->Context().Instantiate({"Copy", recipe}, parent), std::logic_error);
        EXPECT_THROW(parent->Context().Instantiate({"Prepared"}, parent, recipe), std::logic_error);
        EXPECT_THROW(parent->AddChild("Child", recipe), std::logic_error);
    }
    // The frame lets any destruction that was put off to its end happen before the children are
    // counted.
    RunFrames();
    EXPECT_TRUE(parent->Children().empty());
}

} // namespace
} // namespace cog
