/*
 * Decides which request moves the game where. The scene calls the current state, which ignores the
 * request, throws, or has the machine switch to another state. Play runs from Begin through Game
 * to Win or Lost, and no request leads out of those two. Entering a state also sets the shared
 * isGame flag, which is true in Game alone.
 */
#pragma once

#include "foundation/phases/game_state_machine.h"

namespace cog {

/// A state in which no game is running and every request is ignored; the four states override the rest.
class IdleGameState : public IGameState {
public:
    explicit IdleGameState(IGameStateMachine& machine) : gameStateMachine(machine) {}

    void Enter() override { gameStateMachine.data().isGame = false; }
    void Exit() override {}
    void StartGame() override {}
    void WinGame() override {}
    void LostGame() override {}

protected:
    IGameStateMachine& gameStateMachine;
};

class Win_GameState final : public IdleGameState {
public:
    using IdleGameState::IdleGameState;
};

class Lost_GameState final : public IdleGameState {
public:
    using IdleGameState::IdleGameState;
};

class Game_GameState final : public IdleGameState {
public:
    using IdleGameState::IdleGameState;

    void Enter() override { gameStateMachine.data().isGame = true; }
    void WinGame() override { gameStateMachine.SwitchGameState<Win_GameState>(); }
    void LostGame() override { gameStateMachine.SwitchGameState<Lost_GameState>(); }
};

class Begin_GameState final : public IdleGameState {
public:
    using IdleGameState::IdleGameState;

    void StartGame() override { gameStateMachine.SwitchGameState<Game_GameState>(); }
    // A second WinGame after a win is ignored, but one that comes too early throws.
    void WinGame() override { throw std::logic_error("Winning before the game starts is not implemented"); }
    void LostGame() override { throw std::logic_error("Losing before the game starts is not implemented"); }
};

} // namespace cog
