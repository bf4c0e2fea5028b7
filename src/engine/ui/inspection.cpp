/*
 * Reports which texts can be seen and which buttons can be tapped, judged from the same walk that
 * draws the UI. `SurveyScreen` gathers texts and buttons from back to front, and a solid image met
 * later removes the texts it fully covers. `ReachableButtons` then keeps the buttons that would
 * really get a click and pairs each with a text of its own.
 */
#include "engine/ui/inspection.h"

#include "engine/graphics/camera.h"
#include "engine/runtime/engine.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"

namespace cog {
namespace {

constexpr float faintest = 0.02f;
constexpr float opaque = 0.98f;

Rect OnScreen(const Rect& local, const SceneObject& object, const UiState& state) {
    return Transformed(local, state.toScreen * object.WorldMatrix()).Intersection(state.clip);
}

/// Gathers what shows, from back to front.
struct Survey final : UiVisitor {
    bool Visit(SceneObject& object, const UiState& state) override {
        // Two nested groups of 0.1 leave 0.01, which counts as unseen along with everything below.
        if (state.alpha < faintest)
            return false;
        // The image goes before the object's own label, which therefore survives its own backdrop.
        if (const auto* image = object.Find<Image>(); image && IsBackdrop(*image, state))
            HideTextsBehind(OnScreen(image->GetRect().LocalRect(), object, state));
        if (const auto* label = object.Find<Label>())
            AddText(*label, state);
        if (const auto* button = object.Find<Button>(); button && button->IsRunning())
            AddButton(*button, state);
        return true;
    }

    static bool IsBackdrop(const Image& image, const UiState& state) {
        // A tap target counts as solid with any sprite, other images only with the plain white
        // one. It must also be whole and nearly opaque: a white image in a group at 0.9 hides
        // nothing.
        const bool isSolid =
            image.GetRect().isTapTarget ? bool(image.sprite) : image.sprite == Sprite::White();
        return image.IsRunning() && isSolid && image.fill == ImageFill::Whole &&
               image.color.a * state.alpha > opaque;
    }

    void HideTextsBehind(const Rect& backdrop) {
        std::erase_if(texts,
                      [&](const SeenText& seen) { return backdrop.Intersection(seen.rect) == seen.rect; });
    }

    void AddText(const Text& text, const UiState& state) {
        if (!text.IsRunning() || text.GetText().empty() || text.color.a * state.alpha < faintest)
            return;
        // Text that is clipped away or off the screen has an empty rectangle and is not listed.
        if (const Rect rect = OnScreen(text.Bounds(), text.Object(), state); !rect.IsEmpty())
            texts.push_back({&text, rect});
    }

    void AddButton(const Button& button, const UiState& state) {
        const Rect rect = OnScreen(button.GetRect().LocalRect(), button.Object(), state);
        if (!rect.IsEmpty())
            buttons.push_back({&button, {}, rect});
    }

    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons;
};

Survey SurveyScreen() {
    Survey survey;
    // World texts go in first, so that the backdrops of any canvas can hide them. Without a main
    // camera they are left out.
    if (const Camera* camera = Camera::Main()) {
        const UiState world{camera->WorldToScreenMatrix(), {{}, ScreenSize()}};
        for (const WorldText* text : Engine::Current().Root().FindAllInChildren<WorldText>())
            survey.AddText(*text, world);
    }
    CanvasStack::Current().Walk(survey);
    return survey;
}

} // namespace

std::vector<SeenText> VisibleTexts() {
    return SurveyScreen().texts;
}

std::vector<SeenButton> ReachableButtons() {
    Survey survey = SurveyScreen();
    // Only the centre is probed, so a button covered there is dropped even if its edges are free.
    std::erase_if(survey.buttons, [](const SeenButton& seen) {
        return ClickReceiverAt(seen.rect.Centre()) != &seen.button->Object();
    });
    for (SeenButton& seen : survey.buttons) {
        // Takes the rearmost visible text that belongs to the button. A button without one keeps
        // an empty text.
        const auto own = std::ranges::find(survey.texts, seen.button, [](const SeenText& each) {
            return each.text->Object().FindInParents<Button>();
        });
        if (own != survey.texts.end())
            seen.text = own->text->GetText();
    }
    return survey.buttons;
}

} // namespace cog
