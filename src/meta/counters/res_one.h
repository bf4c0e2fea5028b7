#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {
class MetaMM;
class Text;
} // namespace cog

// The battle has a counter of the same name.
namespace cog::META {

/// A currency counter: the first text at or below its object follows one key of the store.
class ResOne : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnWake() override;
    void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
    void OnStart() override { ShowStoredValue(); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& oldValue,
            const DataValue& newValue) override;

    /// Whatever the lock.
    void ShowStoredValue();

    DataMainPeremen dataMainPeremen{};

private:
    Injected<IDataMainManager> dataMainManager{this};
    Injected<MetaMM> metaMM{this};
    Text* myText = nullptr;
};

} // namespace cog::META
