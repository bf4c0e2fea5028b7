#pragma once

#include "engine/graphics/camera.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"

namespace cog {

/// Something whose health a bar can show.
class IAgentHealth {
public:
    virtual ~IAgentHealth() = default;

    virtual float agentHealth_healthMax() const = 0;
    virtual float agentHealth_healthNow() const = 0;
    virtual int agentHealth_nlevel() const = 0;
    virtual bool agentHealth_isAlive() const = 0;
};

/// Base of the health bars that stand in the world and face a camera. One hides itself when its source dies.
class InfoHealth : public AbstractBehaviour, public IOnLateUpdate, public IOnFixedUpdate {
public:
    void OnEnable() override;
    void Do(IOnLateUpdate::Tag, float) override { Follow(); }
    void Do(IOnFixedUpdate::Tag) override { Follow(); }

    /// Needed before it is shown.
    void SetCamera(Camera& myCamera1) { myCamera = myCamera1; }
    /// Fills the bar and leaves it hidden.
    void Init(IAgentHealth& agentHealth1);
    void Show() { Object().SetActive(isProccessShow = true); }
    void Hide() { Object().SetActive(isProccessShow = false); }

    Slider* mySlider = nullptr;

private:
    virtual void WriteText(const IAgentHealth& agent, bool isFirstTime) = 0;
    void Follow();

    Injected<ISceneState> sceneState{this};
    Ref<Camera> myCamera;
    Ref<IAgentHealth> agentHealth;
    bool isProccessShow = false;
    float lastHealth = 0;
    float FullHealth = 0;
};

/// An enemy's bar, labelled with its level.
class InfoHealthEnemy : public InfoHealth {
public:
    Text* textLVL = nullptr;

private:
    void WriteText(const IAgentHealth& agent, bool isFirstTime) override;
};

/// The player's bar, labelled with the health left.
class InfoHealthPL : public InfoHealth {
public:
    Text* textHealth = nullptr;

private:
    void WriteText(const IAgentHealth& agent, bool isFirstTime) override;
};

} // namespace cog
