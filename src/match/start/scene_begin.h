#pragma once

#include "foundation/base/abstract_behaviour.h"

namespace cog {

class ICombatManager;
class IDataMainManager;
class ISceneManager;
class ResSaver;

/// Where every run begins. Once the publisher's consent flow is over, it sends a newcomer to the tutorial and
/// everybody else to the menu.
class SceneBegin_C : public AbstractBehaviour {
public:
    void OnStart() override;

    void LoadScene(bool /*adConsent*/, bool /*trackingConsent*/) { GO(); }
    void GO();

private:
    Injected<ISceneManager> sceneManager{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ResSaver> resSaver{this};
    Injected<ICombatManager> combatManager{this};
};

} // namespace cog
