#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

class ICombatManager;

/// Keeps the image on its object showing the avatar that the player has chosen.
class PlayerAvatar : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnEnable() override;
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) override;

private:
    void Show();

    Injected<IDataMainManager> dataMainManager{this};
    Injected<ICombatManager> combatManager{this};
};

} // namespace cog
