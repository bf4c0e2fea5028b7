#pragma once

#include "feedback/windows/wind.h"

namespace cog {

class IDataMainManager;
class LigaSaver;

/// Shows the player's league and the tally of their matches.
class Wind_Profile : public WindMetaOne {
public:
    void OnOpenWind() override { UpdateProfile(); }
    void OnCloseWind() override {}

    void UpdateProfile();

    Image* imgLiga = nullptr;
    Text* nameLiga = nullptr;
    /// The cups against the league's upper end, in words and as a bar.
    Text* countCup = nullptr;
    Slider* mySlider = nullptr;
    Text* textCountWin = nullptr;
    Text* textCountLoss = nullptr;
    Text* textPlayed = nullptr;
    Text* textWinRate = nullptr;
    Slider* mySliderWinRate = nullptr;

private:
    void ShowLeague();
    void ShowMatches();

    Injected<IDataMainManager> dataMainManager{this};
    Injected<LigaSaver> ligaSaver{this};
};

} // namespace cog
