#pragma once

#include "engine/injection/injected.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

class IDataMainManager;
class Slider;
class Text;

/// The experience bar: levels of 100 points, with a mark where the next new card comes.
class ExperienceCC : public AbstractBehaviour {
public:
    /// A place on the bar. Levels count from 0 here, and from 1 on the screen.
    struct Point {
        int level = 0;
        int percent = 0;
    };

    static Point Get_lvl_procent(int All);

    void Init() { Show(Get_lvl_procent(CurrentExperience())); }
    /// Marks the next new card of this level, if one lies ahead.
    void SetNewCard(int lvlExper, int procentNOW);
    /// Animates from `fromExperience` to the current one; true when a mark or a level is passed.
    bool UpdateExperience(float dur, int fromExperience);

    Slider* mainSlider = nullptr;
    Slider* newCardSlider = nullptr;
    Text* text_lvlExperience = nullptr;
    /// The percent, and the marker that it stands on.
    Text* text_begunok = nullptr;
    SceneObject* gob_begunok = nullptr;

private:
    int CurrentExperience() const;
    void Show(Point point);
    void ShowPercent(int percent);

    Injected<IDataMainManager> dataMainManager{this};
};

} // namespace cog
