#pragma once

#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "feedback/windows/wind.h"

namespace cog {

/// The build phase's clock: the time left as a text, and the time gone as a bar.
class WindSliderBattle : public AbstractWind {
public:
    void OnOpenWind() override {
        mySlider->SetValue(0);
        tmpText->SetText("01:00");
    }
    void OnCloseWind() override {}

    using AbstractWind::UpdateParam;
    void UpdateParam(float value, int /*indexParam*/) override { mySlider->SetValue(value); }
    void UpdateParam(std::string_view text, int /*indexParam*/) override { tmpText->SetText(text); }

    Text* tmpText = nullptr;
    Slider* mySlider = nullptr;
};

} // namespace cog
