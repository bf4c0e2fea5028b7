#pragma once

#include "foundation/base/button_action.h"

namespace cog {

class Button;
class CardStoreMM;
class GameSettingMM;
class Text;

/// The button that deals a fresh row and then rests for ten seconds. It is grey whenever it would refuse.
class ButReroll : public ButtonAction {
public:
    void ClickReroll();

    void OnWake() override;
    void OnFrame() override;

    /// The badge that counts the rest down.
    SceneObject* GOB_bgTime = nullptr;
    Text* text_time = nullptr;

private:
    void OnClick() override { ClickReroll(); }
    bool IsReady() const;

    Injected<CardStoreMM> cardStoreMM{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Button* button = nullptr;
    /// The seconds of rest that are left.
    float time = 0;
};

} // namespace cog
