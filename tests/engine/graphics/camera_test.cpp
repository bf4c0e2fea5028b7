/*
 * Checks the conversions between world and screen against known numbers and against each other, in
 * both projections. The last test follows which camera counts as the main one, from the waking of
 * a scene until its end.
 */
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using CameraTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(CameraTest, OrthographicViewIsAsWideAsAsked) {
    Camera& camera = Boot().Add<Camera>();
    camera.Object().SetPosition({5, 0, -10});

    // The view is 30 units wide on 540 pixels, 18 per unit. The point lies 15 right of the camera,
    // at the right edge, and 10 up, which is 180 pixels above the middle at 480. The third value
    // is its distance in front of the camera.
    EXPECT_THAT(camera.WorldToScreen({20, 10, 0}), IsNear(Vector3(540, 480 + 180, 10)));
    const Ray ray = camera.ScreenToRay({0, 480});
    EXPECT_THAT(ray.PointAt(10), IsNear(Vector3(-10, 0, 0)));
}

TEST_F(CameraTest, PointsRaysAndTheMatrixAgreeInBothProjections) {
    Camera& camera = Boot().Add<Camera>();
    camera.Object().SetPosition({1, 8, -12});
    camera.Object().SetEuler({30, 10, 5});
    const Vector3 point(3, 1, 2);

    for (const auto projection : {Camera::Projection::Orthographic, Camera::Projection::Perspective}) {
        camera.projection = projection;
        const Vector3 pixel = camera.WorldToScreen(point);
        const glm::vec4 drawn = camera.WorldToScreenMatrix() * glm::vec4(point, 1);
        // The matrix yields homogeneous coordinates, so its result becomes a pixel only after
        // division by w.
        EXPECT_THAT(Vector2(drawn) / drawn.w, IsNear(Vector2(pixel)));
        EXPECT_THAT(camera.ScreenToWorld(pixel), IsNear(point));
        const Ray ray = camera.ScreenToRay(pixel);
        // This holds only if the ray's direction has unit length, since PointAt is given a plain
        // distance.
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, MainIsKnownWhileTheSceneWakesAndEndsWithIt) {
    struct Asker : Component {
        void OnWake() override { found = Camera::Main(); }
        Camera* found = nullptr;
    };
    // The Asker is added before both cameras and still finds the right one while waking. The
    // camera named Spare sits on an inactive object and must not be chosen.
    SceneObject& scene = Boot([](SceneObject& root) {
        root.Add<Asker>();
        root.AddChild("Spare").Add<Camera>().Object().SetActive(false);
        root.AddChild("Main").Add<Camera>();
    });
    EXPECT_EQ(scene.Get<Asker>().found, scene.FindObject("Main")->Find<Camera>());

    UnloadScene();
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace cog
