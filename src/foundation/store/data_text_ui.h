#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

class Text;

/// Keeps the text on or below its object showing one value of the store.
class DataTextUI : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& oldValue,
            const DataValue& newValue) override;

    DataMainPeremen dataMainPeremen = DataMainPeremen::not_;

private:
    void Refresh();

    Injected<IDataMainManager> dataMainManager{this};
    Text* textCoin = nullptr;
};

} // namespace cog
