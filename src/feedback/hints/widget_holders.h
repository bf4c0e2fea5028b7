#pragma once

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/base/abstract_behaviour.h"

// Components that only name widgets, for other code to find them by.

namespace cog {

/// The widgets of a health display at the top of the screen.
struct UI_topHP : AbstractBehaviour {
    Text* textHP = nullptr;
    Slider* sliderHP = nullptr;
};

struct UI_topHP_enemy : UI_topHP {};
struct UI_topHP_my : UI_topHP {};

/// The widgets of a simple card shop.
struct UI_Store_1 : Component {
    Text* textCoin = nullptr;
    Text* textCoinDop = nullptr;
    Button* buttonReroll = nullptr;
    Text* priceReroll = nullptr;
    std::vector<SceneObject*> placeForCard;
};

} // namespace cog
