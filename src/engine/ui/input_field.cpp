/*
 * Edits a line of text at its end from the letters typed in each frame. `OnFrame` feeds them to
 * `Type`, which changes the text through `SetText`; that refreshes the label and placeholder
 * before raising the event. Focus decides whether typing counts and turns the platform's text
 * input on and off. Edits and focus calls restart the caret's blink.
 */
#include "engine/ui/input_field.h"

#include "engine/runtime/engine.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace cog {
namespace {

constexpr double blinkSeconds = 1;

/// How many letters a text has, and at which byte the last one starts.
struct LetterCount {
    int count = 0;
    std::size_t lastAt = 0;
};

LetterCount CountLetters(std::string_view text) {
    LetterCount letters;
    // For "aé", three bytes long, this ends with a count of 2 and the last letter at byte 1. An
    // empty text gives zeros.
    for (std::string_view rest = text; !rest.empty(); TakeLetter(rest))
        letters = {letters.count + 1, text.size() - rest.size()};
    return letters;
}

bool IsPrintable(char32_t letter) {
    return letter >= ' ' && (letter < 0x7F || letter >= 0xA0) && letter != replacementLetter;
}

} // namespace

void InputField::SetText(std::string_view text) {
    // An unchanged text raises no event, so a backspace in an empty field goes unnoticed.
    if (text == text_)
        return;
    text_ = text;
    editedAt = Time::RealNow();
    Show();
    onValueChanged.Raise(text_);
}

void InputField::SetFocused(bool focused) {
    editedAt = Time::RealNow();
    if (std::exchange(isFocused, focused) != focused)
        Engine::Current().platform.SetTextInput(focused);
}

void InputField::OnEnable() {
    Show();
    ShowCaret();
}

void InputField::OnFrame() {
    const Input& input = Engine::Current().input;
    // Typing comes before the tap, so letters that arrive in the same frame as a tap elsewhere
    // still count.
    Type(input.TypedText());
    if (isFocused && input.GetPointer().wasPressed)
        SetFocused(GetRect().ContainsWorldPoint(input.GetPointer().position));
    // Again after every tap, since the field that loses the focus may have switched typing off after this
    // one switched it on.
    if (isFocused && input.GetPointer().wasReleased)
        Engine::Current().platform.SetTextInput(true);
    ShowCaret();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (CanvasGroup::AllowsInteraction(Object()))
        SetFocused(true);
}

void InputField::Type(std::string_view typed) {
    // Focus is tested again for each letter: after an enter, the rest is dropped unless a handler
    // gave the focus back.
    while (isFocused && !typed.empty()) {
        const std::string_view before = typed;
        const char32_t letter = TakeLetter(typed);
        const LetterCount letters = CountLetters(text_);
        if (letter == '\b') {
            SetText(text_.substr(0, letters.lastAt));
        } else if (letter == '\n') {
            // Before the event, so that a handler can focus the field again.
            SetFocused(false);
            onSubmit.Raise(text_);
        } else if (IsPrintable(letter) && (characterLimit == 0 || letters.count < characterLimit)) {
            // Appends the bytes that `TakeLetter` consumed: two for "é", while the limit counts it
            // as one letter.
            SetText(text_ + std::string(before.substr(0, before.size() - typed.size())));
        }
    }
}

void InputField::Show() {
    if (label) {
        TextStyle style = label->Style();
        style.readsTags = false;
        label->SetStyle(style);
        label->SetText(text_);
    }
    if (placeholder)
        placeholder->SetActive(text_.empty());
}

void InputField::ShowCaret() {
    if (!caret || !label)
        return;
    // Shows for the first half second after an edit and hides for the next, so it stays visible
    // during quick typing.
    caret->Object().SetActive(isFocused &&
                              std::fmod(Time::RealNow() - editedAt, blinkSeconds) < blinkSeconds / 2);
    if (isFocused)
        caret->Object().SetLocalPosition({label->Box().min + label->Layout().End(), 0});
}

} // namespace cog
