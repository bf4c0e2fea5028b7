/*
 * Builds the game's states, enters the first, and swaps them on request.
 */
#include "foundation/phases/game_state_machine.h"

#include "foundation/phases/game_states.h"

namespace cog {

void IGameStateMachine::SwitchTo(IGameState& target) {
    current_GameState->Exit();
    // Set before Enter, so that a switch made inside Enter exits the state being entered, not the
    // old one again.
    current_GameState = &target;
    target.Enter();
    OnChangeGameState.Dispatch(*current_GameState);
}

void GameStateMachine::Install(Container& container) {
    AbstractService::Install(container);
    list_GameState.push_back(std::make_unique<Begin_GameState>(*this));
    list_GameState.push_back(std::make_unique<Game_GameState>(*this));
    list_GameState.push_back(std::make_unique<Win_GameState>(*this));
    list_GameState.push_back(std::make_unique<Lost_GameState>(*this));
    current_GameState = list_GameState.front().get();
    // Entered directly, since SwitchTo would first have to exit a current state.
    current_GameState->Enter();
}

} // namespace cog
