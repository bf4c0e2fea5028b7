#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

#include <string>

namespace cog {

class Label;

/// One line of text that the player edits at its end. A tap gives it the focus; the enter key or a tap
/// elsewhere takes it away.
class InputField final : public UiElement, public IPressHandler {
public:
    /// Shows the text, never reading tags in it.
    Label* label = nullptr;
    /// Optional: shown while the text is empty, and blinking after it while focused (a child of the label).
    SceneObject* placeholder = nullptr;
    UiRect* caret = nullptr;
    /// The most letters that can be typed; 0 for any number.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    /// The enter key was pressed.
    Event<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    bool IsFocused() const { return isFocused; }
    void SetFocused(bool focused);

    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Type(std::string_view typed);
    void Show();
    void ShowCaret();

    std::string text_;
    bool isFocused = false;
    double editedAt = 0;
};

} // namespace cog
