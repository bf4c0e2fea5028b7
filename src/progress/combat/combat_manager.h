#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

class ICombatWinLost;

/// The state of a match as far as it outlasts the battle scene, and the faces and names of the opponents.
class ICombatManager {
public:
    /// Whether this run has been through the start scene. Never stored.
    bool COMBAT_isInit = false;

    virtual void GAME_Reset() = 0;
    /// Sets the lives and draws an opponent.
    virtual void GAME_newGame(int maxCountLife, int countCupEnemy) = 0;
    virtual void GAME_start() = 0;
    /// Leaves the result of an arena match for the menu to settle, and calls the result hook.
    virtual void GAME_end(bool isWin) = 0;

    /// An index beyond either end gives the picture at that end.
    virtual Sprite Get_Avatar(int indexAvatar) const = 0;
    virtual int Get_AvatarCaunt() const = 0;
    virtual const std::vector<std::string>& Get_NickS() const = 0;

protected:
    ~ICombatManager() = default;
};

/// The entries of a comma-separated list, trimmed; empty ones are kept.
std::vector<std::string> SplitNicknames(std::string_view list);

/// Keeps the state of the match in the store.
class CombatManager : public AbstractService<ICombatManager>, public ICombatManager {
public:
    void Install(Container& container) override;

    void GAME_Reset() override;
    void GAME_newGame(int maxCountLife, int countCupEnemy) override;
    void GAME_start() override;
    void GAME_end(bool isWin) override;

    Sprite Get_Avatar(int indexAvatar) const override;
    int Get_AvatarCaunt() const override { return static_cast<int>(spriteAvatarS.size()); }
    const std::vector<std::string>& Get_NickS() const override { return nickS_Array; }

    /// The opponents' nicknames, separated by commas.
    std::string nickS_string;
    /// At least one.
    std::vector<Sprite> spriteAvatarS;

private:
    void Write(DataMainPeremen key, DataValue value);
    void SetLives(int count);
    void ClearResult();

    Injected<IDataMainManager> dataMainManager{this};
    std::vector<std::string> nickS_Array;
    ICombatWinLost* combatWinLost = nullptr;
};

} // namespace cog
