#pragma once

#include "engine/tasks/cancel.h"
#include "feedback/windows/wind.h"

namespace cog {

class Slider;
class Text;
class UnitMM;

/// The window that shows each army's total health as a number and a bar.
class UI_WindSliderHP : public AbstractWind {
public:
    /// The stages, which it takes as its integer parameter.
    static constexpr int marchingIn = 1;
    static constexpr int fighting = 2;

    void OnOpenWind() override;
    void OnCloseWind() override { cts.Cancel(); }
    using AbstractWind::UpdateParam;
    /// `marchingIn` starts the polling, and `fighting` makes the totals of that moment the bars' full length.
    /// Any other stage ends it.
    void UpdateParam(int int1, int indexParam) override;
    void UpdateText(float float_MY, float float_ENEMY);

    Slider* sliderMy = nullptr;
    Slider* sliderEnemy = nullptr;
    Text* textMy = nullptr;
    Text* textEnemy = nullptr;

private:
    Task ProcessBattle();
    void SetBars(float mine, float enemies);

    Injected<UnitMM> unitMM{this};
    int indexEtap = -1;
    CancelSource cts;
};

} // namespace cog
