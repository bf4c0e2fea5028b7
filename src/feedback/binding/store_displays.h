#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_text_ui.h"

namespace cog {

/// Shows the player's level, as it is at the start, within its block of five: a row of circles.
class UI_LineLevels : public AbstractBehaviour {
public:
    void OnStart() override;

    /// The numbers of the first four circles, the five circles, and the four links between them.
    std::vector<Text*> levelText;
    std::vector<Image*> cirkl;
    std::vector<Image*> mesh;
    /// Of a passed circle, the current one, and the link after a passed one.
    Color colorBack;
    Color colorNow;
    Color colorGrey;
    /// One picture for each block; the last also serves all later blocks.
    std::vector<Sprite> targetSprite;
    Image* ImageTarget = nullptr;

private:
    Injected<IDataMainManager> dataMainManager{this};
};

/// Writes the player's level, as it is at the start, into its object's text.
class UI_nLevel : public AbstractBehaviour {
public:
    void OnWake() override { tmpText = &Object().Get<Text>(); }
    void OnStart() override;

private:
    Injected<IDataMainManager> dataMainManager{this};
    Text* tmpText = nullptr;
};

/// The older name of the text that shows one key of the store.
using UI_tmp = DataTextUI;

} // namespace cog
