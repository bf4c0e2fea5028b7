#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

class ArenaSaver;
class Button;
class CanvasGroup;
class MetaMM;
class Text;

/// The battle button: it shows the fee of the selected arena, and pulses when a match there can start.
class ButPVP : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnWake() override;
    void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
    void OnDestroy() override { pulseTween.Kill(); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& oldValue,
            const DataValue& newValue) override;

    void UpdateButton(int indexArena);
    /// For the page that it was last drawn for, if any.
    void UpdateButton();
    void ClickPVP();

    /// What it shows when a fee is due, and when the entry is free.
    CanvasGroup* group_fee = nullptr;
    CanvasGroup* group_notfee = nullptr;
    Text* textPrice = nullptr;
    Button* buttonThis = nullptr;

private:
    int Gems() const { return dataMainManager->GetInt(DataMainPeremen::META_Gem); }

    Injected<MetaMM> metaMM{this};
    Injected<ArenaSaver> arenaSaver{this};
    Injected<IDataMainManager> dataMainManager{this};

    Tween pulseTween;
    int indexArenaCurent = -1;
};

} // namespace cog
