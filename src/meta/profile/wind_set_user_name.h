#pragma once

#include "feedback/windows/wind.h"

namespace cog {

class Button;
class IDataMainManager;
class InputField;

/// Lets the player change their name.
class Wind_SetUserName : public WindMetaOne {
public:
    void OnStart() override;
    void OnOpenWind() override;
    void OnCloseWind() override;

    /// Saves the name without the white space around it, and closes. A blank name is refused.
    void ClickOK();

    InputField* myInputField = nullptr;
    Button* myButton = nullptr;

private:
    void ShowName();

    Injected<IDataMainManager> dataMainManager{this};
};

} // namespace cog
