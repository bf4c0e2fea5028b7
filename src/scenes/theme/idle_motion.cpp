#include "scenes/theme/idle_motion.h"

#include "engine/tween/tween.h"
#include "foundation/behaviours/movers.h"

namespace cog {
namespace {

/// Plays a tween of its object back and forth, from when the object has found its place.
class BackAndForth final : public Component {
public:
    explicit BackAndForth(std::function<Tween(SceneObject&)> make) : make(std::move(make)) {}

    void OnStart() override { make(Object()).Ease(Ease::InOutSine).Yoyo(); }

private:
    std::function<Tween(SceneObject&)> make;
};

} // namespace

void Sway(theme::Parent widget, Vector2 offset, float seconds) {
    widget.object.Add<BackAndForth>(
        [=](SceneObject& object) { return tween::MoveLocal(object, {offset, 0}, seconds).Relative(); });
}

void Throb(theme::Parent widget, float scale, float seconds) {
    widget.object.Add<BackAndForth>(
        [=](SceneObject& object) { return tween::Scale(object, scale, seconds); });
}

void Spin(theme::Parent widget, float degreesPerSecond) {
    widget.object.Add<DvigRot>().plusRot = {0, 0, degreesPerSecond};
}

} // namespace cog
