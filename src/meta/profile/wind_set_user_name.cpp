/*
 * Puts the stored name into the input field on start and at each opening, and writes the edited
 * text back. The button and the field's submit both end in ClickOK, so they follow the same rules.
 */
#include "meta/profile/wind_set_user_name.h"

#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/store/data_main_manager.h"

namespace cog {
namespace {

bool IsWhiteSpace(char32_t letter) {
    constexpr std::u32string_view spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return spaces.find(letter) != spaces.npos || (letter >= 0x2000 && letter <= 0x200A);
}

// Cuts white space at both ends and keeps it inside: "  Al B " becomes "Al B". A blank text leaves
// both pointers null, which makes an empty string.
std::string Trimmed(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* letter = text.data();
        if (IsWhiteSpace(TakeLetter(text)))
            continue;
        begin = begin ? begin : letter;
        // TakeLetter has moved the text on, so its start is now just past this letter, however
        // many bytes the letter took.
        end = text.data();
    }
    return {begin, end};
}

} // namespace

void Wind_SetUserName::OnStart() {
    ShowName();
    myButton->onClick.Add(*this, [this] { ClickOK(); });
    myInputField->onSubmit.Add(*this, [this](const std::string&) { ClickOK(); });
}

void Wind_SetUserName::OnOpenWind() {
    ShowName();
    myInputField->SetFocused(true);
}

void Wind_SetUserName::OnCloseWind() {
    myInputField->SetFocused(false);
}

void Wind_SetUserName::ClickOK() {
    std::string name = Trimmed(myInputField->GetText());
    // The tap that was refused took the keyboard away.
    if (name.empty())
        return myInputField->SetFocused(true);
    dataMainManager->SetDataMain(DataMainPeremen::COMBAT_NameMy, std::move(name), true);
    DoCloseWind();
}

void Wind_SetUserName::ShowName() {
    myInputField->SetText(dataMainManager->GetString(DataMainPeremen::COMBAT_NameMy));
}

} // namespace cog
