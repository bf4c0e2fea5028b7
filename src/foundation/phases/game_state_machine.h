#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/phases/first_of_type.h"

namespace cog {

struct GameStateData {
    bool isGame = false;
};

/// One state of the game, which answers the requests made while it is current.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void StartGame() = 0;
    virtual void WinGame() = 0;
    virtual void LostGame() = 0;
};

/// After every switch, with the state just entered.
struct IOnChangeGameState : Hook<IOnChangeGameState, IGameState&> {};

/// For a scene too simple for phases: a game that begins, runs, and is won or lost.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    GameStateData& data() { return _data; }
    /// Where a scene sends its start, win and loss requests.
    IGameState& CurrentGameState() const { return *current_GameState; }

    template <class T>
    void SwitchGameState() {
        SwitchTo(FirstOfType<T>(list_GameState));
    }

    ObserverList<IOnChangeGameState> OnChangeGameState;

protected:
    std::vector<std::unique_ptr<IGameState>> list_GameState;
    IGameState* current_GameState = nullptr;

private:
    void SwitchTo(IGameState& target);

    GameStateData _data;
};

/// Holds the four states of game_states.h, and is in the first from its install step.
class GameStateMachine : public AbstractService<IGameStateMachine>, public IGameStateMachine {
public:
    void Install(Container& container) override;
};

} // namespace cog
