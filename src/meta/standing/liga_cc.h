#pragma once

#include "feedback/notices/just_manager.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

class IDataMainManager;
class LigaSaver;
struct LigaTable;

/// The league badge: the league that the player's cups fall in, and how far they are from leaving it.
class LigaCC : public AbstractBehaviour {
public:
    void Init() { Show(CurrentCups()); }
    /// Animates from `CUP_from` cups to the current ones; true when that is a rise to a higher league.
    bool UpdateLiga(float dur, int CUP_from);

    Image* imgLiga = nullptr;
    Text* nameLiga = nullptr;
    Text* countCup = nullptr;
    Slider* mySlider = nullptr;

private:
    int CurrentCups() const;
    void Show(int cups);
    void ShowCount(int cups, const LigaTable& league);
    void AnnounceRise(const LigaTable& from, const LigaTable& to);

    Injected<IDataMainManager> dataMainManager{this};
    Injected<LigaSaver> ligaSaver{this};
    Injected<IUIJustMetaMM> uiJustMetaMM{this};
};

} // namespace cog
