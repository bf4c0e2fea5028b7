/*
 * Keeps a world-space bar in step with a health source by polling it on both late and fixed
 * updates. Init binds the source and leaves the bar hidden; once shown, each poll turns it to the
 * camera and, only if the health has changed, slides the bar and lets the subclass write its
 * label.
 */
#include "feedback/hints/health_bars.h"

#include "engine/tween/ui_tweens.h"

#include <fmt/format.h>

namespace cog {

void InfoHealth::OnEnable() {
    Observe(sceneState->OnLateUpdate);
    Observe(sceneState->OnFixedUpdate);
}

void InfoHealth::Init(IAgentHealth& agentHealth1) {
    // A source that is a component may be destroyed first; any other has to outlive the bar.
    const auto* tracked = dynamic_cast<const Tracked*>(&agentHealth1);
    agentHealth = {&agentHealth1, tracked ? tracked : this};
    lastHealth = agentHealth1.agentHealth_healthNow();
    FullHealth = agentHealth1.agentHealth_healthMax();
    mySlider->SetValue(1);
    WriteText(agentHealth1, true);
    Object().SetActive(false);
}

void InfoHealth::Follow() {
    if (!isProccessShow)
        return;
    if (!agentHealth || !agentHealth->agentHealth_isAlive())
        return Hide();
    Object().SetRotation(LookRotation(myCamera->Object().Position() - Object().Position()));
    const float health = agentHealth->agentHealth_healthNow();
    // Stores the new reading while comparing the old one, so a poll without a change stops here
    // and leaves a running slide alone.
    if (std::exchange(lastHealth, health) == health)
        return;
    // The slider takes a fraction: 30 health of 120 slides it to 0.25. An earlier slide left
    // running would pull the value elsewhere.
    tween::Kill(*mySlider);
    tween::SliderValue(*mySlider, health / FullHealth, 0.3f);
    WriteText(*agentHealth, false);
}

void InfoHealthEnemy::WriteText(const IAgentHealth& agent, bool isFirstTime) {
    // The level is written only from Init, so a later change of level does not reach the label.
    if (isFirstTime)
        textLVL->SetText(fmt::to_string(agent.agentHealth_nlevel()));
}

void InfoHealthPL::WriteText(const IAgentHealth& agent, bool) {
    textHealth->SetText(fmt::format("{:.0f}", agent.agentHealth_healthNow()));
}

} // namespace cog
