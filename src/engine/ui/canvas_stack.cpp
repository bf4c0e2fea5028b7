/*
 * Walks the listed canvases from back to front and hands each visitor an object together with the
 * state it inherits. `Walk` sorts the canvases and works out what each gets from the objects above
 * it; `WalkTree` then goes down, with `Enter` making an object's own state and `HandDown` the one
 * for its children. States are passed by value, so nothing leaks between siblings. Drawing is one
 * such walk, with `Painter` as the visitor.
 */
#include "engine/ui/canvas_stack.h"

#include "engine/graphics/camera.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cog {
namespace {

int Depth(const SceneObject* object) {
    return object ? Depth(object->Parent()) + 1 : 0;
}

bool ComesFirstInTree(const SceneObject* a, const SceneObject* b) {
    // Lifts the deeper of the two to the other's level. With depths 5 and 3, `a` climbs two steps
    // and `b` none.
    const int deeper = Depth(a) - Depth(b);
    for (int level = 0; level < deeper; ++level)
        a = a->Parent();
    for (int level = 0; level < -deeper; ++level)
        b = b->Parent();
    // One was above the other, and the upper one comes first. The same object gives false, as a
    // sort needs.
    if (a == b)
        return deeper < 0;
    // Climbs until the two are siblings. Separate roots stop here too, as both have a null parent.
    for (; a->Parent() != b->Parent(); b = b->Parent())
        a = a->Parent();
    return a->SiblingIndex() < b->SiblingIndex();
}

bool IsBehind(const Canvas* a, const Canvas* b) {
    const auto rank = [](const Canvas* canvas) {
        // False sorts before true, so world canvases lie behind all screen canvases, whatever
        // their sorting orders.
        return std::pair(canvas->renderMode != RenderMode::World, canvas->sortingOrder);
    };
    return rank(a) != rank(b) ? rank(a) < rank(b) : ComesFirstInTree(&a->Object(), &b->Object());
}

void ShowButtonState(const Button& button, UiState& state) {
    constexpr float shrink = 0.05f;
    constexpr float depth = 1.5f;
    constexpr float shade = 0.1f;
    state.isGreyed |= !button.interactable;
    const float sink = button.Sink();
    if (sink <= 0)
        return;
    // Shrinks about the button's centre and shifts it against its own up axis. Fully sunk, it is
    // drawn at 0.95 of its size and 0.9 of its brightness. The shift is in the button's units, so
    // a world scale of 3 makes it 4.5 pixels.
    const Vector3 centre{button.GetRect().WorldRect().Centre(), 0};
    const Vector3 down = button.Object().WorldMatrix()[1] * (-depth * sink);
    const Matrix shrunk =
        glm::scale(glm::translate(state.toScreen, centre + down), Vector3(1 - shrink * sink));
    state.toScreen = glm::translate(shrunk, -centre);
    state.brightness *= 1 - shade * sink;
}

/// The state of an object, given the one that its parent hands down.
UiState Enter(const SceneObject& object, UiState state) {
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        // Clamped, so that a group above 1 cannot make up for a fainter one over it.
        state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        state.takesPointer &= group->blocksRaycasts;
    }
    if (const auto* button = object.Find<Button>(); button && button->IsEnabled() && button->showsState)
        ShowButtonState(*button, state);
    return state;
}

/// The state that an object hands down, given its own.
UiState HandDown(const SceneObject& object, UiState state) {
    // Applied on the way down only, so a clipping rectangle does not cut its own object's
    // graphics.
    if (const auto* rect = object.Find<UiRect>(); rect && rect->clipsChildren)
        state.clip =
            state.clip.Intersection(Transformed(rect->LocalRect(), state.toScreen * object.WorldMatrix()));
    return state;
}

// Recurses to the root first and applies the states from there down, so a canvas inside another
// still fades, sinks and is clipped with what is above it.
UiState HandedDownBy(const SceneObject* object, const UiState& top) {
    return object ? HandDown(*object, Enter(*object, HandedDownBy(object->Parent(), top))) : top;
}

void WalkTree(SceneObject& object, const UiState& inherited, UiVisitor& visitor) {
    const UiState own = Enter(object, inherited);
    if (!visitor.Visit(object, own) || object.Children().empty())
        return;
    const UiState below = HandDown(object, own);
    if (below.clip.IsEmpty())
        return;
    // Children with a canvas are left out here, since `Walk` visits each listed canvas at its own
    // place in the order.
    for (SceneObject* child : object.Children())
        if (child->IsActive() && !child->Find<Canvas>())
            WalkTree(*child, below, visitor);
}

class Painter final : public UiVisitor {
public:
    explicit Painter(DrawList& list) : list(list) {}

    bool Visit(SceneObject& object, const UiState& state) override {
        // Alphas multiply on the way down, so nothing below could show either.
        if (state.alpha <= 0)
            return false;
        const Color tint{state.brightness, state.brightness, state.brightness, state.alpha};
        for (const auto& component : object.Components()) {
            if (!component->IsRunning())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                if (Aim(image->GetRect(), state, 0))
                    image->Draw(list, tint, state.isGreyed);
            } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
                // A text may overflow its box, so it gets the benefit of the doubt.
                if (Aim(label->GetRect(), state, 4 * label->FontSize()))
                    label->Draw(list, state.isGreyed ? tint * Color{0.82f, 0.82f, 0.86f} : tint);
            }
        }
        return true;
    }

private:
    /// Sets the list up for a rectangle; false when nothing within `margin` of it would show.
    bool Aim(const UiRect& rect, const UiState& state, float margin) {
        // The transform and clip are set even when the answer is false; a draw must directly
        // follow its own `Aim`.
        const Matrix toScreen = state.toScreen * rect.Object().WorldMatrix();
        const Rect reach{rect.LocalRect().min - margin, rect.LocalRect().max + margin};
        list.SetTransform(toScreen);
        list.SetClip(state.clip);
        return !Transformed(reach, toScreen).Intersection(state.clip).IsEmpty();
    }

    DrawList& list;
};

} // namespace

CanvasStack::CanvasStack() {
    Engine::Current().Get<Graphics>().AddOverlay(*this);
}

CanvasStack& CanvasStack::Current() {
    return Engine::Current().Get<CanvasStack>();
}

void CanvasStack::Walk(UiVisitor& visitor) {
    // Sorted on every walk, because sorting orders, render modes and the hierarchy can change
    // without the stack being told.
    std::ranges::sort(canvases, IsBehind);
    for (Canvas* canvas : canvases) {
        UiState top{.clip = {{}, ScreenSize()}};
        if (canvas->renderMode == RenderMode::World) {
            const Camera* camera = Camera::Main();
            // Without a main camera, or with its position not in front of it, a world canvas is
            // skipped whole.
            if (!camera || camera->WorldToScreen(canvas->Object().Position()).z <= 0)
                continue;
            top.toScreen = camera->WorldToScreenMatrix();
            // Stays false all the way down, since `Enter` can only clear it.
            top.takesPointer = false;
        }
        WalkTree(canvas->Object(), HandedDownBy(canvas->Object().Parent(), top), visitor);
    }
}

void CanvasStack::DrawOverlay(DrawList& list) {
    Painter painter(list);
    Walk(painter);
}

} // namespace cog
